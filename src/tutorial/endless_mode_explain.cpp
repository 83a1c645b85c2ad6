#include "tutorial/endless_mode_explain.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tweener.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

namespace {

// The colour of a label or an image: set at once, or tweened from its current value with the default
// ease. A tween belongs to the object it paints, so it never outlives it.
template <class T>
void SetColor(const SceneRef<T>& ref, Color color) {
  if (T* t = ref.get()) t->color = color;
}

template <class T>
void FadeTo(tween::Tweener& tweens, const SceneRef<T>& ref, Color color, float seconds) {
  T* t = ref.get();
  if (!t) return;
  tweens.To<Color>(
      t->life(), [t] { return t->color; }, [t](Color c) { t->color = c; }, color, seconds);
}

}  // namespace

void EndlessModeExplain::Start() {
  if (!CurrentGame::Is(GameMode::Endless)) {
    PreventEndlessMode();
  } else if (!StaticData::EndlessModeExplained()) {
    StartSequence("StartExplaination", StartExplaination());
  } else {
    DeactivateOne("EndlessModeStuff");
    DeactivateOne("EndlessModeStuff");
    DeactivateOne("EndlessModeStuff2");
    DeactivateOne("EndlessModeStuff2");
  }
}

void EndlessModeExplain::PreventEndlessMode() {
  DeactivateOne("EndlessModeStuff");
  DeactivateOne("EndlessModeStuff");
  SetColor(arrowIcon, alphaOff);
  SetColor(text3, alphaOff);
}

void EndlessModeExplain::OnDisable() {
  // A scene left during the explanation leaves the end-game button of the next game as it was.
  if (explaining_) InGameSettings::endGameClosesExplanation = false;
  explaining_ = false;
}

Sequence EndlessModeExplain::StartExplaination() {
  explaining_ = true;
  InGameSettings::endGameClosesExplanation = true;
  events::MenuLocaliser::OnSetLanguage.Raise();
  // text1 keeps its own colour until everything fades out.
  SetColor(text2, alphaOff);
  SetColor(arrowIcon, alphaOff);
  SetColor(text3, alphaOff);

  co_await WaitSeconds(1.5);
  FadeTo(tweens(), text3, alphaOn, 0.5f);
  co_await WaitSeconds(3);
  FadeTo(tweens(), text2, alphaOn, 0.5f);
  co_await WaitSeconds(1);
  FadeTo(tweens(), arrowIcon, alphaOn, 0.5f);
  co_await WaitSeconds(4);
  FadeTo(tweens(), text1, alphaOff, 1.0f);
  FadeTo(tweens(), text2, alphaOff, 1.5f);
  FadeTo(tweens(), text3, alphaOff, 2.0f);
  FadeTo(tweens(), arrowIcon, alphaOff, 2.25f);
  co_await WaitSeconds(3);
  // Only now: an endless game left earlier explains itself again next time.
  MarkSeen();
  DeactivateOne("EndlessModeStuff");
}

void EndlessModeExplain::CloseExplanation() {
  if (!explaining_) return;
  StopSequence("StartExplaination");
  FadeTo(tweens(), text1, alphaOff, kCloseSeconds);
  FadeTo(tweens(), text2, alphaOff, kCloseSeconds);
  FadeTo(tweens(), text3, alphaOff, kCloseSeconds);
  FadeTo(tweens(), arrowIcon, alphaOff, kCloseSeconds);
  MarkSeen();
  Invoke(
      "HideWelcome", [this] { DeactivateOne("EndlessModeStuff"); }, kCloseSeconds);
}

void EndlessModeExplain::MarkSeen() {
  explaining_ = false;
  InGameSettings::endGameClosesExplanation = false;
  StaticData::MarkEndlessModeExplained();  // saved at once
}

void EndlessModeExplain::EndGameExplain() {
  FadeTo(tweens(), text3, alphaOn, 0.5f);
  FadeTo(tweens(), arrowIcon, alphaOn, 0.5f);
  // Each request fades the pair out five seconds after itself, even when an earlier one is pending.
  Invoke(
      "CloseEndGameExplain", [this] { CloseEndGameExplain(); }, kPointerSeconds);
}

void EndlessModeExplain::CloseEndGameExplain() {
  FadeTo(tweens(), text3, alphaOff, 0.5f);
  FadeTo(tweens(), arrowIcon, alphaOff, 0.5f);
}

void EndlessModeExplain::DeactivateOne(std::string_view tag) {
  if (GameObject* o = world().FindWithTag(tag)) {
    o->SetActive(false);
    return;
  }
  Log("EndlessModeExplain: no active object tagged '" + std::string(tag) + "' to hide");
}

}  // namespace tt
