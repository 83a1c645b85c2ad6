#include "tutorial/tutorial_control.h"

#include <vector>

#include "core/events.h"
#include "core/static_data.h"
#include "core/tutorial_progress.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/trace/trace.h"
#include "platform/ui/text_label.h"
#include "platform/ui/trigger_animator.h"
#include "services/achievement_manager.h"

namespace tt {

namespace {

// The length in bytes of the UTF-8 character at `i`, so the typewriter never shows half a letter. A
// byte that does not start a well-formed sequence counts as one character.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 1;
  if (i + n > text.size()) n = 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
  return n;
}

}  // namespace

void TutorialControl::Start() {
  // Whether the tutorial runs depends on the flag alone, whatever the game type.
  if (StaticData::TutorialShown()) {
    Destroy(gameObject());
    return;
  }
  Invoke(
      "StartTutorial", [this] { StartTutorial(); }, kStartDelay);
  Trigger("noAnim");
}

void TutorialControl::OnDestroy() {
  // Dead listeners are skipped anyway; removing them keeps the events' lists short.
  events::TutorialControl::OnSwipe.Remove<&TutorialControl::SwipeDone>(this);
  events::TutorialControl::OnAim.Remove<&TutorialControl::AimDone>(this);
  events::TutorialControl::OnHeight.Remove<&TutorialControl::ScrollDone>(this);
  events::TutorialControl::OnGameEnder.Remove<&TutorialControl::ExplainEndGameEarly>(this);
  events::TutorialControl::OnAssetNum.Remove<&TutorialControl::AssetNumberExplainationDone>(this);
}

void TutorialControl::StartTutorial() {
  const std::string text = MenuLocaliser::GetText(Terms::TUTORIAL_02);
  BeginStage(1, "swipe", text);
  events::TutorialControl::OnSwipe.Add<&TutorialControl::SwipeDone>(this);
  UpdateText(text);
  TutorialProgress::tutorialIsOn = true;
}

void TutorialControl::SwipeDone() {
  const std::string text = MenuLocaliser::GetText(Terms::TUTORIAL_03);
  BeginStage(2, "aim", text);
  events::TutorialControl::OnSwipe.Remove<&TutorialControl::SwipeDone>(this);
  events::TutorialControl::OnAim.Add<&TutorialControl::AimDone>(this);
  UpdateText(text);
  TutorialProgress::tutorialIsOn = false;
}

void TutorialControl::AimDone() {
  const std::string text = MenuLocaliser::GetText(Terms::TUTORIAL_04);
  BeginStage(3, "height", text);
  events::TutorialControl::OnAim.Remove<&TutorialControl::AimDone>(this);
  events::TutorialControl::OnHeight.Add<&TutorialControl::ScrollDone>(this);
  UpdateText(text);
}

void TutorialControl::ScrollDone() {
  const std::string text = MenuLocaliser::GetText(Terms::TUTORIAL_05);
  BeginStage(5, "assetNum", text);
  events::TutorialControl::OnHeight.Remove<&TutorialControl::ScrollDone>(this);
  events::TutorialControl::OnGameEnder.Add<&TutorialControl::ExplainEndGameEarly>(this);
  UpdateText(text);
}

void TutorialControl::ExplainEndGameEarly() {
  BeginStage(6, "noAnim", "");
  ClearText();
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();
  // events::TutorialControl::OnGameEnder stays heard: with the stage at 6 the counter does not raise it
  // again.
  events::TutorialControl::OnAssetNum.Add<&TutorialControl::AssetNumberExplainationDone>(this);
}

void TutorialControl::AssetNumberExplainationDone() {
  events::TutorialControl::OnAssetNum.Remove<&TutorialControl::AssetNumberExplainationDone>(this);
  ClearText();
  if (trace::Enabled()) trace::Line("tutorial").Str("step", "ending");
  Invoke(
      "EndTutorial", [this] { EndTutorial(); }, kEndDelay);
}

void TutorialControl::EndTutorial() {
  AchievementManager::UpdateAchievement("tutorialComplete");
  // Stored with the next save of progress (the game-over screen saves when it is left).
  StaticData::MarkTutorialShown();
  if (trace::Enabled()) trace::Line("tutorial").Str("step", "ended");
  if (GameObject* canvas = tutorialCanvas.get()) Destroy(*canvas);
}

void TutorialControl::UpdateText(std::string newText) {
  StopSequence("UpdateText");
  StartSequence("UpdateText", TypeText(std::move(newText)));
}

Sequence TutorialControl::TypeText(std::string newText) {
  if (TextLabel* label = tutorialText.get()) label->SetText("");
  for (std::size_t at = 0; at < newText.size();) {
    const std::size_t length = CharacterLength(newText, at);
    // Added to what the label shows at this moment (in a kept buffer: one letter every 0.1 s).
    if (TextLabel* label = tutorialText.get()) {
      typed_.assign(label->text());
      typed_.append(newText, at, length);
      label->SetText(typed_);
    }
    at += length;
    co_await WaitSeconds(kSecondsPerCharacter);
  }
}

void TutorialControl::BeginStage(std::int32_t stage, const char* trigger, const std::string& text) {
  TutorialProgress::tutorialStage = stage;
  Trigger(trigger);
  if (trace::Enabled()) trace::Line("tutorial").Int("stage", stage).Str("hint", trigger).Str("text", text);
}

void TutorialControl::Trigger(const char* name) const {
  if (TriggerAnimator* a = animator.get()) a->SetTrigger(name);
}

void TutorialControl::ClearText() {
  StopSequence("UpdateText");
  if (TextLabel* label = tutorialText.get()) label->SetText("");
}

}  // namespace tt
