# cmake --install <build> --prefix DIR lays the game out as
#   DIR/bin/tottertop                (DIR/games/tottertop in the Debian package, as Debian keeps games)
#   DIR/share/tottertop/{assets,fonts,licenses}/   (share/games/tottertop/ in the package, without fonts/:
#                                                   it reads the text font from fonts-comfortaa)
#   DIR/share/applications/tottertop.desktop, DIR/share/metainfo/<TT_APP_ID>.metainfo.xml,
#   DIR/share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/tottertop.png
#   DIR/share/doc/tottertop/{copyright,changelog.gz}, DIR/share/man/man6/tottertop.6.gz
# The folder moves as a whole: the binary finds its data relative to itself (bin/ and games/ are both
# one level down). make package turns the same layout under /usr into a Debian package.
# TT_INSTALL_BINDIR, TT_INSTALL_DATADIR and TT_SYSTEM_TEXT_FONT are set in tt_data.cmake.
install(TARGETS tottertop RUNTIME DESTINATION ${TT_INSTALL_BINDIR})
set(TT_DATA_EXCLUDES)
if(TT_SYSTEM_TEXT_FONT)
  # The font comes from its own package, with its own copyright file.
  set(TT_DATA_EXCLUDES PATTERN fonts EXCLUDE PATTERN Comfortaa.txt EXCLUDE)
endif()
install(DIRECTORY ${TT_SHARE_OUT}/ DESTINATION ${TT_INSTALL_DATADIR} ${TT_DATA_EXCLUDES})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tottertop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icons of the desktop menus, one per size, from the host tools (this build's or a host build's).
if(TT_HOST_ASSETS)
  get_filename_component(TT_ICON_FROM ${TT_HOST_ASSETS}/../icons ABSOLUTE)
else()
  set(TT_ICON_FROM ${TT_ICON_OUT})
endif()
foreach(side ${TT_ICON_SIDES})
  install(FILES ${TT_ICON_FROM}/tottertop-${side}.png RENAME tottertop.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()

# What Debian asks of every package: a machine-readable copyright file of everything in it, a changelog
# and a manual page, compressed without time stamps so that the same sources give the same package; and
# what software centres read, the AppStream metainfo.
# Who publishes the game names it: the AppStream id is a reverse-DNS name of a domain the publisher
# holds, and must never change once published; the Maintainer is the publisher's team and address. The
# project holds no domain or address of its own yet, so both default to example.org, the name reserved
# for examples, which belongs to nobody and so claims nothing; a package made with them says so.
set(TT_PACKAGE_MAINTAINER "Tottertop maintainers <tottertop@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
set(TT_APP_ID "org.example.tottertop" CACHE STRING
    "The AppStream id: a reverse-DNS name of a domain the publisher holds, such as org.example.tottertop")
if(NOT TT_APP_ID MATCHES "^[a-z][a-z0-9-]*(\\.[a-z0-9][a-z0-9-]*)+(\\.[A-Za-z_][A-Za-z0-9_-]*)$")
  message(FATAL_ERROR "TT_APP_ID '${TT_APP_ID}' is not a reverse-DNS name (a lower-case domain reversed, then the game's name: org.example.tottertop)")
endif()
if(TT_SYSTEM_TEXT_FONT AND (TT_APP_ID MATCHES "^org\\.example\\." OR TT_PACKAGE_MAINTAINER MATCHES "@example\\.org>"))
  message(NOTICE "tottertop: the package's AppStream id and Maintainer are the example.org placeholders; "
                 "a publisher sets -DTT_APP_ID and -DTT_PACKAGE_MAINTAINER")
endif()
set(TT_DOC_OUT ${CMAKE_BINARY_DIR}/packaging)
if(IS_ABSOLUTE "${TT_INSTALL_DATADIR}")
  set(TT_MAN_DATADIR "${TT_INSTALL_DATADIR}")
else()
  set(TT_MAN_DATADIR "${CMAKE_INSTALL_PREFIX}/${TT_INSTALL_DATADIR}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${TT_DOC_OUT}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${TT_DOC_OUT}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tottertop.6 ${TT_DOC_OUT}/tottertop.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tottertop.metainfo.xml ${TT_DOC_OUT}/tottertop.metainfo.xml @ONLY)
find_program(TT_GZIP gzip REQUIRED)
foreach(doc changelog tottertop.6)
  add_custom_command(OUTPUT ${TT_DOC_OUT}/${doc}.gz
                     COMMAND ${TT_GZIP} -9nf -k ${TT_DOC_OUT}/${doc}
                     DEPENDS ${TT_DOC_OUT}/${doc} VERBATIM)
endforeach()
add_custom_target(tt_package_docs ALL DEPENDS ${TT_DOC_OUT}/changelog.gz ${TT_DOC_OUT}/tottertop.6.gz)
# `cmake --install` works after any build that made the game (make play builds the game alone).
add_dependencies(tottertop tt_package_docs)
install(FILES ${TT_DOC_OUT}/copyright ${TT_DOC_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${TT_DOC_OUT}/tottertop.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Named after its component's id, as AppStream asks.
install(FILES ${TT_DOC_OUT}/tottertop.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${TT_APP_ID}.metainfo.xml)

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
# The runtime libraries (libsdl2-2.0-0, libbox2d2, ...) come from what the binary links, by
# dpkg-shlibdeps; the font the game reads is named here. --record runs ffmpeg, and the credits' links
# open through xdg-open: a game without them plays all the same.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TT_SYSTEM_TEXT_FONT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ffmpeg")
include(CPack)
