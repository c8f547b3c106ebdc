# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for every package it makes. The source tarball is scripts/make-release's, made of
# the tracked files alone: CPack's own (package_source) would pack the build folders with them.
if(CPACK_INSTALLED_DIRECTORIES)
  message(FATAL_ERROR "package_source makes no release: run scripts/make-release, which packs the tracked files of HEAD")
endif()
# A Debian package belongs under /usr; a build for /usr/local would also name its own paths
# (the menu entry's Exec=) there.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "a .deb is made with prefix /usr, this build's is ${CPACK_PACKAGING_INSTALL_PREFIX}: run scripts/make-package BUILD")
endif()
