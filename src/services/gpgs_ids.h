/*
 * Gives the build's identifier macros typed, compile-time names. Leaderboard ids serve both
 * posting a score and reading it back for the screens; achievement ids are reached through the
 * short keys in AchievementManager.
 */
#pragma once
// Every games-service identifier the game uses. The values are settings of the build (cache variables
// TT_GPGS_*, see cmake/gpgs_ids.cmake); by default each is its own name.
#include "gpgs_ids_values.h"

namespace tt {

class GPGSIds {
 public:
  // HighscorePoster writes to this id and LeaderboardViews reads from it, so both must keep using
  // the one constant.
  static constexpr const char* leaderboard_short = TT_GPGS_LEADERBOARD_SHORT;
  static constexpr const char* leaderboard_long = TT_GPGS_LEADERBOARD_LONG;
  static constexpr const char* leaderboard_endless = TT_GPGS_LEADERBOARD_ENDLESS;

  // Paired with "3height", which is asked for above 3, not at it; a score of 5.2 asks for this one
  // and the next.
  static constexpr const char* achievement_threes_a_crowd = TT_GPGS_ACHIEVEMENT_THREES_A_CROWD;
  static constexpr const char* achievement_now_were_getting_somewhere =
      TT_GPGS_ACHIEVEMENT_NOW_WERE_GETTING_SOMEWHERE;
  static constexpr const char* achievement_professional_stacker = TT_GPGS_ACHIEVEMENT_PROFESSIONAL_STACKER;
  static constexpr const char* achievement_is_that_even_possible = TT_GPGS_ACHIEVEMENT_IS_THAT_EVEN_POSSIBLE;
  // Paired with "shortGameComplete", sent when a result is posted while the current type is
  // "short".
  static constexpr const char* achievement_short_and_sweet = TT_GPGS_ACHIEVEMENT_SHORT_AND_SWEET;
  static constexpr const char* achievement_long_play = TT_GPGS_ACHIEVEMENT_LONG_PLAY;
  static constexpr const char* achievement_to_infinity_and_beyond =
      TT_GPGS_ACHIEVEMENT_TO_INFINITY_AND_BEYOND;
  // From here on the names say little about the trigger; the key beside each in kAchievementKeys
  // does, here "credits".
  static constexpr const char* achievement_paying_respects = TT_GPGS_ACHIEVEMENT_PAYING_RESPECTS;
  static constexpr const char* achievement_dedicated_stacker = TT_GPGS_ACHIEVEMENT_DEDICATED_STACKER;
  static constexpr const char* achievement_wasting_food = TT_GPGS_ACHIEVEMENT_WASTING_FOOD;
  static constexpr const char* achievement_variety_is_the_spice_of_life =
      TT_GPGS_ACHIEVEMENT_VARIETY_IS_THE_SPICE_OF_LIFE;
  static constexpr const char* achievement_escape_tutorial_purgatory =
      TT_GPGS_ACHIEVEMENT_ESCAPE_TUTORIAL_PURGATORY;
};

}  // namespace tt
