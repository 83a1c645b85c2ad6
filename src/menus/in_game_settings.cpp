#include "menus/in_game_settings.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/tween/tweener.h"

namespace tt {

InGameSettings::InGameSettings() {
  ListenWhileActive<&InGameSettings::GameOver>(events::GameOverScreen::OnGameOver);
}

void InGameSettings::Start() {
  // The flag is process-wide: whatever the last game scene left, a new one begins folded.
  settingsOpen = false;
}

void InGameSettings::Update() {
  if (BackKey::Take()) Back();
}

void InGameSettings::SettingsToggle() {
  if (!settingsOpen) {
    settingsOpen = true;
    open_ = true;
    TweenItemsTo(true);
    return;
  }
  open_ = false;
  TweenItemsTo(false);
  Invoke(
      "DelayedSettingsClosed", [this] { DelayedSettingsClosed(); }, kFanSeconds);
}

void InGameSettings::TweenItemsTo(bool out) {
  for (std::size_t i = 0; i < menuItems.size(); ++i) {
    UIRect* item = menuItems[i].get();
    if (!item) continue;  // a missing item is skipped
    Transform& t = item->transform();
    const float x = out ? static_cast<float>(i + 1) * -kItemSpacing : 0.0f;
    tweens().To(
        item->life(), [&t] { return t.localPosition.x; }, [&t](float v) { t.localPosition.x = v; }, x,
        kFanSeconds);
  }
}

void InGameSettings::DelayedSettingsClosed() {
  settingsOpen = false;
}

void InGameSettings::ToMain() {
  leaving_ = true;
  // Leaving a game for the menu counts as having seen the tutorial; the exit's save stores it.
  StaticData::MarkTutorialShown();
  events::GameOverScreen::OnTweenOut.Raise();
  stage = 0;
  Invoke(
      "LoadMainDelay", [this] { LoadMainDelay(); }, kLoadDelay);
}

void InGameSettings::ReplayGame() {
  leaving_ = true;
  events::GameOverScreen::OnTweenOut.Raise();
  CurrentGame::ReplayTutorialAsShort();
  // The same game again: the measured game replays the measured game, not the ordinary one.
  stage = world().currentScene() > 0 ? world().currentScene() : 1;
  Invoke(
      "ReplayDelay", [this] { ReplayDelay(); }, kLoadDelay);
}

void InGameSettings::EndEndlessMode() {
  if (endGameClosesExplanation) {
    events::EndlessModeExplain::OnCloseExplanation.Raise();
    return;
  }
  events::TurnCounter::OnZeroTurns.Raise();
}

void InGameSettings::LoadMainDelay() {
  StartSequence("LoadAsynchronously", LoadAsynchronously());
}

void InGameSettings::ReplayDelay() {
  StartSequence("LoadAsynchronously", LoadAsynchronously());
}

Sequence InGameSettings::LoadAsynchronously() {
  world().LoadSceneAsync(stage);
  co_return;
}

void InGameSettings::Back() {
  if (leaving_) return;
  if (gameOver_) {
    ToMain();
    return;
  }
  if (open_) {
    SettingsToggle();  // folds
    return;
  }
  if (!settingsOpen) SettingsToggle();  // opens; a fan still folding back is left to finish
}

}  // namespace tt
