# What an installed game consists of, and its Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(ZORVANE_ICON_SIZES 48 64 128 256)

install(TARGETS zorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The launcher finds the program beside itself and the word files in ../share/zorvane.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/zorvane-launch
        DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME zorvane-launcher)
install(FILES ${PROJECT_SOURCE_DIR}/data/candidates.txt ${PROJECT_SOURCE_DIR}/data/wordlist.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvane)
install(FILES ${PROJECT_SOURCE_DIR}/data/LICENSE-wordlists DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The theme's icons are the window's own drawing, written out at build time.
set(icon_files)
foreach(size IN LISTS ZORVANE_ICON_SIZES)
  set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  set(png ${dir}/${ZORVANE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND zorvane_makeicon ${size} ${png}
    DEPENDS zorvane_makeicon
    VERBATIM)
  list(APPEND icon_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zorvane_icons ALL DEPENDS ${icon_files})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VENDOR Brevicor)
set(CPACK_PACKAGE_CONTACT "Zorvane maintainers <zorvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "talking word-finding game for blind players")
set(CPACK_PACKAGE_DESCRIPTION
    "One ten-letter word is shown and spoken; in five minutes the player types every word that\n\
can be made from its letters. Every result, the time left and the summary are spoken through\n\
speech-dispatcher, and every command is a key, so the game is played without the screen.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.brevicor.com/)
# The program's own libraries, the platform plugin that draws the window, the voice and the
# fonts the window names; a virtual display is needed only where there is no desktop.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libgcc-s1, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, libspeechd2, speech-dispatcher, speech-dispatcher-espeak-ng, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, xauth, openbox")
include(CPack)
