# The Debian package, built by CPack from what "cmake --install" lays out under /usr:
# the programs in bin, the language files and help pages in share/tessel, the desktop files
# in share. The dependencies are read off the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessel)
set(CPACK_PACKAGE_VENDOR "Tessel")
set(CPACK_PACKAGE_CONTACT "Tessel developers <tessel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Karnaugh-map minimizer for Boolean functions of 2 to 8 variables")
# One string: several arguments to set() would make a list, whose ";" would show in the package.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessel minimizes a Boolean function of 2 to 8 variables with a Karnaugh map. The function is entered\n"
    "by typing into the map, by lists of set numbers, by a DNF or KNF formula or by a truth table; the\n"
    "analysis lists the chosen terms and highlights them on the map. An exact analysis proves the result\n"
    "minimal. tessel-cli is the same core on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tessel.invalid/")
# Qt finds its own translations (file dialogs, standard buttons) in this package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
