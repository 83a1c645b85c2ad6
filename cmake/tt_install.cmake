# cmake --install <build> --prefix DIR lays the game out as
#   DIR/bin/tottertop
#   DIR/share/tottertop/{assets,fonts,licenses}/
#   DIR/share/applications/tottertop.desktop, DIR/share/icons/hicolor/256x256/apps/tottertop.png
# The folder moves as a whole: the binary finds share/tottertop/ relative to itself. make package turns
# the same layout under /usr into a Debian package.
include(GNUInstallDirs)

install(TARGETS tottertop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The asset folder holds only what the game opens (the icon goes to its own place).
install(DIRECTORY ${TT_SHARE_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tottertop PATTERN tottertop.png EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tottertop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TT_SHARE_OUT}/assets/tottertop.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tottertop)
set(CPACK_PACKAGE_VENDOR "Tottertop")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics game: throw food and stack it into a wobbling tower")
set(CPACK_PACKAGE_DESCRIPTION
    "Swipe to throw pieces of food, one at a time; every piece that lands on the platform or touches the\ntower becomes part of it. Short, long and endless games, a tutorial, English and German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(TT_PACKAGE_MAINTAINER "Tottertop maintainers <tottertop@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries (libsdl2-2.0-0, libbox2d2, ...) come from what the binary links, by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
