# cmake --install <build> --prefix DIR lays the game out as
#   DIR/bin/tottertop                (DIR/games/tottertop in the Debian package, as Debian keeps games)
#   DIR/share/tottertop/{assets,fonts,licenses}/
#   DIR/share/applications/tottertop.desktop, DIR/share/icons/hicolor/256x256/apps/tottertop.png
#   DIR/share/doc/tottertop/{copyright,changelog.gz}, DIR/share/man/man6/tottertop.6.gz
# The folder moves as a whole: the binary finds share/tottertop/ relative to itself (bin/ and games/ are
# both one level down). make package turns the same layout under /usr into a Debian package.
include(GNUInstallDirs)

set(TT_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Folder of the binary under the prefix (make package sets games)")
install(TARGETS tottertop RUNTIME DESTINATION ${TT_INSTALL_BINDIR})
# The asset folder holds only what the game opens (the icon goes to its own place).
install(DIRECTORY ${TT_SHARE_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tottertop PATTERN tottertop.png EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tottertop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TT_SHARE_OUT}/assets/tottertop.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# What Debian asks of every package: the copyright of everything in it (ours, then the fonts' and the
# soundfont's as Debian ships them), a changelog and a manual page, compressed without time stamps so
# that the same sources give the same package.
set(TT_PACKAGE_MAINTAINER "Tottertop maintainers <tottertop@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
set(TT_DOC_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${TT_DOC_OUT}/copyright-ours @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${TT_DOC_OUT}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tottertop.6 ${TT_DOC_OUT}/tottertop.6 @ONLY)
set(TT_THEIR_LICENSES ${TT_EMOJI_FONT_LICENSE} ${TT_TEXT_FONT_LICENSE} ${TT_SOUNDFONT_LICENSE})
set(TT_COPYRIGHT_PARTS ${TT_DOC_OUT}/copyright-ours ${TT_THEIR_LICENSES})
add_custom_command(OUTPUT ${TT_DOC_OUT}/copyright
                   COMMAND ${CMAKE_COMMAND} -DOUT=${TT_DOC_OUT}/copyright "-DPARTS=${TT_COPYRIGHT_PARTS}"
                           -P ${PROJECT_SOURCE_DIR}/cmake/tt_concat.cmake
                   DEPENDS ${TT_COPYRIGHT_PARTS} ${PROJECT_SOURCE_DIR}/cmake/tt_concat.cmake VERBATIM)
find_program(TT_GZIP gzip REQUIRED)
foreach(doc changelog tottertop.6)
  add_custom_command(OUTPUT ${TT_DOC_OUT}/${doc}.gz
                     COMMAND ${TT_GZIP} -9nf -k ${TT_DOC_OUT}/${doc}
                     DEPENDS ${TT_DOC_OUT}/${doc} VERBATIM)
endforeach()
add_custom_target(tt_package_docs ALL
                  DEPENDS ${TT_DOC_OUT}/copyright ${TT_DOC_OUT}/changelog.gz ${TT_DOC_OUT}/tottertop.6.gz)
# `cmake --install` works after any build that made the game (make play builds the game alone).
add_dependencies(tottertop tt_package_docs)
install(FILES ${TT_DOC_OUT}/copyright ${TT_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${TT_DOC_OUT}/tottertop.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tottertop)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tottertop)
set(CPACK_PACKAGE_VENDOR "Tottertop")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics game: throw food and stack it into a wobbling tower")
set(CPACK_PACKAGE_DESCRIPTION
    "Swipe to throw pieces of food, one at a time; every piece that lands on the\nplatform or touches the tower becomes part of it. Short, long and endless\ngames, a tutorial, English and German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries (libsdl2-2.0-0, libbox2d2, ...) come from what the binary links, by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
