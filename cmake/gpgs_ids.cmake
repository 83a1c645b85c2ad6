# The games-service identifiers are settings of the build: each name below is a cache variable
# TT_GPGS_<NAME> (for example -DTT_GPGS_LEADERBOARD_SHORT=CgkI...). The defaults are the names
# themselves, which the offline games client accepts as they are. They become the constants of GPGSIds
# through the generated header gpgs_ids_values.h.
set(TT_GPGS_NAMES
    leaderboard_short
    leaderboard_long
    leaderboard_endless
    achievement_threes_a_crowd
    achievement_now_were_getting_somewhere
    achievement_professional_stacker
    achievement_is_that_even_possible
    achievement_short_and_sweet
    achievement_long_play
    achievement_to_infinity_and_beyond
    achievement_paying_respects
    achievement_dedicated_stacker
    achievement_wasting_food
    achievement_variety_is_the_spice_of_life
    achievement_escape_tutorial_purgatory)

set(TT_GPGS_DEFINES "")
foreach(name IN LISTS TT_GPGS_NAMES)
  string(TOUPPER "TT_GPGS_${name}" var)
  set(${var} "${name}" CACHE STRING "Games-service identifier of ${name}")
  # The value goes into a C++ string literal: letters, digits and a few separators only.
  if(NOT "${${var}}" MATCHES "^[A-Za-z0-9_.:-]+$")
    message(FATAL_ERROR "${var} must be a games-service identifier (letters, digits, _ . : -), not '${${var}}'")
  endif()
  string(APPEND TT_GPGS_DEFINES "#define ${var} \"${${var}}\"\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/gpgs_ids_values.h.in ${CMAKE_BINARY_DIR}/generated/gpgs_ids_values.h @ONLY)
