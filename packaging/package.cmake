# The Debian package, made by CPack from the install rules above: the version comes from the
# project, the dependencies from the binaries (dpkg-shlibdeps), and the package lands in the
# build folder's parent as tessaro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessaro developers")
set(CPACK_PACKAGE_CONTACT ${TESSARO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip-binaries.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads these as plugins, which dpkg-shlibdeps cannot see: the SVG icons need the SVG image
# format and icon engine.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Help opens the manual, and the home page, through xdg-open; Qt's own translations make the
# buttons of standard dialogs speak the program's language; spelling, in the window and in
# lint, needs a dictionary of the texts' language. The Japanese texts need a font with their
# characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, hunspell-en-us | hunspell-dictionary")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the custom menu language of Kalda vinyl cutters")
set(CPACK_PACKAGE_DESCRIPTION
"Tessaro translates the front-panel menus of Kalda vinyl cutters. It reads
the English and the custom menus from a cutter over a serial cable or USB,
lets a technician type a new text for every menu item within the number of
characters the cutter's display has for it, and writes the custom language
back to the cutter or into a cut file that is sent to the cutter later.
Custom menu files (.cmf) open from the file manager.

The package also holds tessaro-cli, which does the same work from scripts,
and cutter-sim, a simulated cutter for trying Tessaro without one.")

include(CPack)
