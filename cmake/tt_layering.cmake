# Only src/platform/ may see SDL, Box2D, fluidsynth and ALSA: an Android build through SDL2 then changes
# nothing outside it. The include path cannot enforce that (the headers sit in /usr/include, which every
# compiler searches), so the game targets search a folder of stand-ins first: one header of the same
# name per header of those libraries, each of which stops the compile with the reason.
set(TT_FORBIDDEN_HEADERS ${CMAKE_BINARY_DIR}/layering/forbidden)

# Writes a stand-in under TT_FORBIDDEN_HEADERS/<prefix> for every header found under <dir>.
function(_tt_forbid_headers dir prefix library)
  if(NOT IS_DIRECTORY "${dir}")
    return()
  endif()
  file(GLOB_RECURSE headers RELATIVE "${dir}" "${dir}/*.h")
  foreach(header IN LISTS headers)
    file(CONFIGURE OUTPUT "${TT_FORBIDDEN_HEADERS}/${prefix}${header}" CONTENT
         "#error \"${prefix}${header}: only src/platform/ may include ${library}; game code reaches it through the platform library\"\n")
  endforeach()
endfunction()

find_path(TT_SDL2_HEADER_DIR SDL.h PATH_SUFFIXES SDL2)
find_path(TT_BOX2D_HEADER_DIR box2d/box2d.h)
find_path(TT_FLUIDSYNTH_HEADER_DIR fluidsynth.h)
find_path(TT_ALSA_HEADER_DIR alsa/asoundlib.h)
# SDL headers are included both as <SDL.h> and as <SDL2/SDL.h>; SDL_ttf and SDL_mixer live beside them.
_tt_forbid_headers("${TT_SDL2_HEADER_DIR}" "" "SDL")
_tt_forbid_headers("${TT_SDL2_HEADER_DIR}" "SDL2/" "SDL")
if(TT_BOX2D_HEADER_DIR)
  _tt_forbid_headers("${TT_BOX2D_HEADER_DIR}/box2d" "box2d/" "Box2D")
endif()
if(TT_ALSA_HEADER_DIR)
  _tt_forbid_headers("${TT_ALSA_HEADER_DIR}/alsa" "alsa/" "ALSA")
endif()
if(TT_FLUIDSYNTH_HEADER_DIR)
  file(CONFIGURE OUTPUT "${TT_FORBIDDEN_HEADERS}/fluidsynth.h" CONTENT
       "#error \"fluidsynth.h: only src/platform/ may include fluidsynth; game code reaches it through the platform library\"\n")
  _tt_forbid_headers("${TT_FLUIDSYNTH_HEADER_DIR}/fluidsynth" "fluidsynth/" "fluidsynth")
endif()

# Marks a target as game code: its sources cannot include the platform's libraries.
function(tt_game_layer target)
  target_include_directories(${target} BEFORE PRIVATE ${TT_FORBIDDEN_HEADERS})
endfunction()

# The check checks itself: each probe is a game file that includes a platform library, and its test
# passes only when the build of it stops with the stand-in's message.
function(tt_layering_tests)
  foreach(probe IN ITEMS sdl box2d)
    set(target layering_probe_${probe})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/layering/includes_${probe}.cpp)
    tt_game_layer(${target})
    add_test(NAME Layering.GameCodeCannotInclude_${probe}
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    set_tests_properties(Layering.GameCodeCannotInclude_${probe} PROPERTIES
                         PASS_REGULAR_EXPRESSION "only src/platform/ may include" RUN_SERIAL TRUE)
  endforeach()
endfunction()

# The game's folders include only downward, by the picture and table of folder layers in
# docs/architecture.md. The check reads both from the page itself, so the page and the rule cannot drift
# apart; three more cases run it on a small tree that breaks the rule, on a table with a cycle and on a
# picture upside down, and pass only when it refuses them.
function(tt_folder_layer_tests)
  set(fixture ${CMAKE_SOURCE_DIR}/cmake/layering/folder_layers)
  add_test(NAME Layering.GameFoldersIncludeOnlyDownward
           COMMAND ${CMAKE_COMMAND} -DTABLE=${CMAKE_SOURCE_DIR}/docs/architecture.md
                   -DSOURCES=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/check_folder_layers.cmake)
  add_test(NAME Layering.FolderCheckCatchesAnUpwardInclude
           COMMAND ${CMAKE_COMMAND} -DTABLE=${fixture}/layers.md -DSOURCES=${fixture}/src
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_folder_layers.cmake)
  # The downward include of the same tree is no fault; only the upward one is named.
  set_tests_properties(Layering.FolderCheckCatchesAnUpwardInclude PROPERTIES
                       PASS_REGULAR_EXPRESSION "src/low/upward.cpp includes \"high/high.h\": low/ may not include high/"
                       FAIL_REGULAR_EXPRESSION "src/high/")
  add_test(NAME Layering.FolderCheckCatchesACycleInItsTable
           COMMAND ${CMAKE_COMMAND} -DTABLE=${fixture}/cycle.md -DSOURCES=${fixture}/src
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_folder_layers.cmake)
  set_tests_properties(Layering.FolderCheckCatchesACycleInItsTable PROPERTIES
                       PASS_REGULAR_EXPRESSION "the table allows a cycle among high/ low/")
  add_test(NAME Layering.FolderCheckCatchesATableThatDisagreesWithItsPicture
           COMMAND ${CMAKE_COMMAND} -DTABLE=${fixture}/upside_down.md -DSOURCES=${fixture}/src
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_folder_layers.cmake)
  set_tests_properties(Layering.FolderCheckCatchesATableThatDisagreesWithItsPicture PROPERTIES
                       PASS_REGULAR_EXPRESSION "the row of high/ lets it include low/, which the picture does not show below it")
endfunction()
