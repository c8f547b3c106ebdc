# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed game consists of, and its Debian package (scripts/make-package).
include(GNUInstallDirs)
set(ZORVANE_FULL_BINDIR ${CMAKE_INSTALL_FULL_BINDIR})
set(ZORVANE_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/zorvane)

set(ZORVANE_ICON_SIZES 48 64 128 256)

# Written only when it changes, so an unchanged file is not installed anew.
function(zorvane_write_if_changed path content)
  set(written "")
  if(EXISTS ${path})
    file(READ ${path} written)
  endif()
  if(NOT written STREQUAL content)
    file(WRITE ${path} "${content}")
  endif()
endfunction()

install(TARGETS zorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed launcher finds the program beside itself and the word files by the path from
# its folder to theirs, so an installed tree works wherever it is unpacked (dpkg -x, DESTDIR).
file(RELATIVE_PATH data_from_bindir ${ZORVANE_FULL_BINDIR} ${ZORVANE_FULL_DATADIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/zorvane-launch)
file(READ ${PROJECT_SOURCE_DIR}/scripts/zorvane-launch launcher)
set(default_line "installed_data=../share/zorvane\n")
string(FIND "${launcher}" "${default_line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "scripts/zorvane-launch has no line ${default_line}")
endif()
string(REPLACE "${default_line}" "installed_data=${data_from_bindir}\n" launcher "${launcher}")
zorvane_write_if_changed(${CMAKE_BINARY_DIR}/scripts/zorvane-launcher "${launcher}")
install(PROGRAMS ${CMAKE_BINARY_DIR}/scripts/zorvane-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/candidates.txt ${PROJECT_SOURCE_DIR}/data/wordlist.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvane)
install(FILES ${PROJECT_SOURCE_DIR}/data/LICENSE-wordlists DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The players' README, and the guide in doc/ beside it, where the README's links find it.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/guide.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)
# The GPL's text beside the docs, where Fedora's %license and others look for it. A Debian
# package leaves it out (scripts/make-package): its copyright file points to common-licenses.
option(ZORVANE_INSTALL_COPYING "Install COPYING, the GPL's text, with the docs" ON)
if(ZORVANE_INSTALL_COPYING)
  install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The copyright file in Debian's machine-readable form: the project's part, then the word lists'
# notice as it stands in data/, as the text of its License paragraph.
set(copyright_parts ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_SOURCE_DIR}/data/LICENSE-wordlists)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright_parts})
file(READ ${PROJECT_SOURCE_DIR}/packaging/copyright copyright)
file(STRINGS ${PROJECT_SOURCE_DIR}/data/LICENSE-wordlists wordlists_notice)
string(APPEND copyright "\nLicense: SCOWL\n")
foreach(line IN LISTS wordlists_notice)
  string(STRIP "${line}" stripped)
  if(stripped STREQUAL "")
    string(APPEND copyright " .\n")
  else()
    string(APPEND copyright " ${line}\n")
  endif()
endforeach()
zorvane_write_if_changed(${CMAKE_BINARY_DIR}/doc/copyright "${copyright}")
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog and the manual pages, compressed as Debian ships them (no name or time stamp in
# the gzip header, so the package is the same from one build to the next).
set(doc_gz)
macro(zorvane_gzip source output destination)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND doc_gz ${output})
  install(FILES ${output} DESTINATION ${destination})
endmacro()
zorvane_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz ${CMAKE_INSTALL_DOCDIR})
foreach(page zorvane zorvane-launcher)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.6 ${CMAKE_BINARY_DIR}/man/${page}.6 @ONLY)
  zorvane_gzip(${CMAKE_BINARY_DIR}/man/${page}.6 ${CMAKE_BINARY_DIR}/man/${page}.6.gz ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
add_custom_target(zorvane_docs ALL DEPENDS ${doc_gz})
# The menu entry runs the launcher by its full path: the programs' folder need not be on PATH
# (/usr/games is not, for root or outside Debian).
configure_file(${PROJECT_SOURCE_DIR}/packaging/${ZORVANE_APP_ID}.desktop.in
               ${CMAKE_BINARY_DIR}/packaging/${ZORVANE_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${ZORVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ZORVANE_COMPONENT_ID}.metainfo.xml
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
set(CPACK_PACKAGE_CONTACT "Zorvane developers <zorvane@brevicor.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "talking word-finding game for blind players")
set(CPACK_PACKAGE_DESCRIPTION
    "One ten-letter word is shown and spoken; in just under five minutes the\n\
player types every word that can be made from its letters. Every result,\n\
the time left and the summary are spoken through speech-dispatcher, and\n\
every command is a key, so the game is played without the screen.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.brevicor.com/)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries the program links to, named by dpkg-shlibdeps as the release it is built on
# calls them (Debian 13 renamed several, libqt6core6t64 for one); then the platform plugin
# that draws the window, the voice and the fonts the window names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, speech-dispatcher, speech-dispatcher-espeak-ng, fonts-liberation")
# Qt's Wayland plugin makes the game a native Wayland client; without it Qt draws through
# XWayland, which Wayland desktops provide, so it is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# A virtual display is needed only where there is no desktop.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, xauth, openbox")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake)
include(CPack)
