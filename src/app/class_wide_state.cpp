/*
 * Runs a fixed sequence of static resets, one call for each owner of class-wide state and the
 * screen last; it keeps no state itself and takes no arguments.
 */
#include "app/class_wide_state.h"

#include "audio/audio_control.h"
#include "core/current_game.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "core/tutorial_progress.h"
#include "gameplay/input_control.h"
#include "localisation/menu_localiser.h"
#include "menus/in_game_settings.h"
#include "platform/render/screen.h"
#include "scoring/check_height.h"
#include "scoring/constant_height_check.h"
#include "services/google_play_init.h"

namespace tt {

// A class that gains class-wide state needs its reset called here too, or its values carry over
// into the next run.
void ResetAllClassWideState() {
  StaticData::ResetClassWideState();
  ThrownFoodTracker::ResetClassWideState();
  GameModeSettings::ResetClassWideState();
  CurrentGame::ResetClassWideState();
  InputControl::ResetClassWideState();
  MenuLocaliser::ResetClassWideState();
  InGameSettings::ResetClassWideState();
  TutorialProgress::ResetClassWideState();
  ConstantHeightCheck::ResetClassWideState();
  CheckHeight::ResetClassWideState();
  AudioControl::ResetClassWideState();
  GooglePlayInit::ResetClassWideState();
  Screen::Reset();
}

}  // namespace tt
