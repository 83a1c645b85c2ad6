#include "tutorial/fan_while_pointing.h"

#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"

namespace tt {

void FanWhilePointing::Update() {
  const TextLabel* text = pointerText.get();
  const bool visible =
      text && text->enabled && text->gameObject().activeInHierarchy() && text->color.a > visibleAlpha;
  if (visible && !showing_) Show();
  if (!visible && showing_) Hide();
}

void FanWhilePointing::Show() {
  showing_ = true;
  if (GameObject* button = endGameButton.get(); button && !button->activeSelf()) {
    button->SetActive(true);
    shownButton_ = true;
  }
  // Pressed as a player would press it; a fan already open stays open.
  if (Button* toggle = fanToggle.get(); toggle && !InGameSettings::settingsOpen) {
    toggle->Click();
    openedFan_ = true;
  }
}

void FanWhilePointing::Hide() {
  showing_ = false;
  // Still open (or folding, where a press folds it again): fold it.
  if (Button* toggle = fanToggle.get(); toggle && openedFan_ && InGameSettings::settingsOpen) toggle->Click();
  openedFan_ = false;
  if (GameObject* button = endGameButton.get(); button && shownButton_) button->SetActive(false);
  shownButton_ = false;
}

}  // namespace tt
