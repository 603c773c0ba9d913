# The Debian package of the program (make package, or cpack in the build
# directory): the window program brevina with its desktop entry and icons, and
# the command-line converter brevina-convert with its manual page, all under
# /usr. The libraries it needs are found by dpkg-shlibdeps (from dpkg-dev).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevina)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brevina")
set(CPACK_PACKAGE_CONTACT "Brevina maintainers <maintainers@brevina.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slovak crown and euro calculator")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator for the changeover from the Slovak crown to the euro.\n"
  "Type an amount in crowns or in euros and the other field shows it converted at\n"
  "the fixed rate of 30.126 Sk per euro, rounded to 2, 3 or 4 decimal places.\n"
  "The package also holds brevina-convert, which converts whole price lists on\n"
  "the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# brevina_1.0.0.0_amd64.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${BREVINA_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the plugin that talks to the display at run time, so no library
# dependency names it; without it the window cannot open. Qt's translations
# give the fields' context menu in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
