# SPDX-License-Identifier: MIT
# The Debian package of the program (make package, or cpack in the build
# directory): the window program brevina with its desktop entry, AppStream
# metainfo, icons and manual page, and the command-line converter
# brevina-convert with its manual page, all under /usr, with the copyright
# file and the changelog from cmake/debian/. The libraries it needs are found
# by dpkg-shlibdeps (from dpkg-dev). `lintian --pedantic` reports nothing on
# the package (make lint-package); a tag that had to stay would be overridden
# in a file installed as usr/share/lintian/overrides/brevina, with its reason.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevina)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brevina")
set(CPACK_PACKAGE_CONTACT "Brevina maintainers <maintainers@brevina.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slovak crown and euro calculator")
# Lines of at most 80 characters, as Debian's description format wants.
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator for the changeover from the Slovak crown to the\n"
  "euro. Type an amount in crowns or in euros and the other field shows it\n"
  "converted at the fixed rate of 30.126 Sk per euro, rounded to 2, 3 or 4\n"
  "decimal places.\n"
  ".\n"
  "The package also holds brevina-convert, which converts whole price lists on\n"
  "the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# brevina_<version>_amd64.deb; a native package, whose version has no Debian
# revision, so its changelog is changelog.gz.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${BREVINA_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Files 0644 and directories 0755 whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The plugin for X11 (xcb), which the window uses on X11 and, through
# XWayland, on a Wayland desktop, comes with libqt6gui6, which
# dpkg-shlibdeps finds. A Wayland desktop needs XWayland for it; without
# XWayland the program falls back to Qt's Wayland plugin. Qt's translations
# give the fields' context menu in the user's language; xdg-open (xdg-utils)
# hands the banner's and the about window's links to the browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, xwayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(GNUInstallDirs)
set(brevina_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/brevina)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${brevina_doc_dir})
brevina_versioned_gzip(brevina-changelog ${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${brevina_doc_dir})

include(CPack)
