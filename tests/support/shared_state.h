#pragma once
// Puts the class-wide game state back to its values at process start, so each test begins as a fresh
// run would. Tests that change class-wide state call it in SetUp.
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "core/turn_counter.h"
#include "gameplay/input_control.h"
#include "menus/in_game_settings.h"
#include "scoring/constant_height_check.h"
#include "tutorial/tutorial_control.h"

namespace tt::testing {

inline void ResetSharedState() {
  StaticData::audioOn = false;
  StaticData::language.reset();
  StaticData::tutorialShown = false;
  StaticData::endlessModeExplained = false;
  StaticData::currentRoundBestHeight = 0;
  StaticData::currentGameType.reset();
  StaticData::bestHeight_SHORT = 0;
  StaticData::bestHeight_LONG = 0;
  StaticData::bestHeight_ENDLESS = 0;
  StaticData::totalFruitThrown = 0;
  StaticData::totalGamesPlayed = 0;
  ThrownFoodTracker::thrownFoods.fill("0");
  GameModeSettings::assets = 0;
  TurnCounter::turns = 0;
  TutorialControl::tutorialStage = 0;
  TutorialControl::tutorialIsOn = false;
  InputControl::swipes = 0;
  InGameSettings::settingsOpen = false;  // a scene left with its fan open leaves it set
  ConstantHeightCheck::viewHeight = 0;
}

}  // namespace tt::testing
