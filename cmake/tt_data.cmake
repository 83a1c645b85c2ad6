# The game's read-only files, laid out in the build folder exactly as they are installed, so that the
# binary finds them relative to itself either way (src/platform/assets/data_files.h):
#   <build>/share/tottertop/assets/    what the host tools make (foods.json, the atlas, later the clips)
#   <build>/share/tottertop/fonts/     the text font, copied from the build machine
#   <build>/share/tottertop/licenses/  the licence of everything shipped that is not ours: the fonts and
#                                      the soundfont the clips are rendered with
set(TT_SHARE_OUT ${PROJECT_BINARY_DIR}/share/tottertop)

# Where an install puts the binary and the data, under the prefix; the binary finds the data by the path
# from one to the other. Debian keeps games in /usr/games and their data in /usr/share/games.
include(GNUInstallDirs)
set(TT_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Folder of the binary under the prefix (make package sets games)")
set(TT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tottertop" CACHE STRING
    "Folder of the game's data under the prefix (make package sets share/games/tottertop)")
# A distribution's package reads the text font from the font's own package instead of shipping a copy.
set(TT_SYSTEM_TEXT_FONT "" CACHE FILEPATH
    "Read the text font from this installed file, not from the game's data (make package: fonts-comfortaa's)")
set(TT_TEXT_FONT "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf" CACHE FILEPATH
    "Text font copied into the game (Debian package fonts-comfortaa)")
set(TT_TEXT_FONT_LICENSE "/usr/share/doc/fonts-comfortaa/copyright" CACHE FILEPATH "Licence of TT_TEXT_FONT")
set(TT_EMOJI_FONT_LICENSE "/usr/share/doc/fonts-noto-color-emoji/copyright" CACHE FILEPATH
    "Licence of the emoji font the food pictures are drawn from")
set(TT_SOUNDFONT_LICENSE "/usr/share/doc/fluidr3mono-gm-soundfont/copyright" CACHE FILEPATH
    "Licence of the soundfont the music and sound effects are rendered with")

add_custom_target(tt_data ALL)
add_dependencies(tt_data tt_assets)

# Copies a file of the build machine into the data files at build time, as share/tottertop/<dest>.
# Other steps call it too, for example for a soundfont and its licence.
function(tt_data_file source dest)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${source} is missing (needed as share/tottertop/${dest}); run scripts/deps")
  endif()
  string(MAKE_C_IDENTIFIER "${dest}" name)
  add_custom_command(OUTPUT ${TT_SHARE_OUT}/${dest}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TT_SHARE_OUT}/${dest}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(tt_data_${name} DEPENDS ${TT_SHARE_OUT}/${dest})
  add_dependencies(tt_data tt_data_${name})
endfunction()

tt_data_file(${TT_TEXT_FONT} fonts/Comfortaa-Bold.ttf)
tt_data_file(${TT_TEXT_FONT_LICENSE} licenses/Comfortaa.txt)
tt_data_file(${TT_EMOJI_FONT_LICENSE} licenses/NotoColorEmoji.txt)
tt_data_file(${TT_SOUNDFONT_LICENSE} licenses/FluidR3Mono.txt)

# Assets made by a separate host build are copied in; the host tools of this build write them in place.
if(TT_HOST_ASSETS)
  add_custom_command(OUTPUT ${TT_SHARE_OUT}/assets/foods.json
                     COMMAND ${CMAKE_COMMAND} -E copy_directory ${TT_HOST_ASSETS} ${TT_SHARE_OUT}/assets
                     DEPENDS ${TT_HOST_ASSETS}/foods.json VERBATIM)
  add_custom_target(tt_host_assets DEPENDS ${TT_SHARE_OUT}/assets/foods.json)
  add_dependencies(tt_data tt_host_assets)
endif()
