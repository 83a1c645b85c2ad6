#pragma once
// The guided first game: typed hints over a 20-piece game, one stage after another. Stage 1 teaches the
// swipe and ends on the third swipe; stages 2, 3, 5 and 6 end when the food counter falls to 15, 9, 5
// and 0 (TutorialStageLimits raises their events). At any moment it listens to the one event that ends
// the current stage (and, from stage 5 on, also to OnGameEnder, which is no longer raised once the
// stage has moved on). How far it has got is kept in TutorialProgress, for the whole run.
#include <cstdint>
#include <string>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;
class TextLabel;
class TriggerAnimator;

class TutorialControl : public Component {
 public:
  static constexpr double kStartDelay = 3;
  static constexpr double kEndDelay = 2;
  static constexpr double kSecondsPerCharacter = 0.1;

  SceneRef<TriggerAnimator> animator;   // the hint animation
  SceneRef<GameObject> tutorialCanvas;  // the overlay, removed when the tutorial ends
  SceneRef<TextLabel> tutorialText;     // where the hints are typed

  void Start() override;
  void OnDestroy() override;

  // The stages, in order.
  void StartTutorial();
  void SwipeDone();
  void AimDone();
  void ScrollDone();
  void ExplainEndGameEarly();
  void AssetNumberExplainationDone();
  void EndTutorial();

  // Types `newText` into the label: the first character at once, then one every 0.1 s. A text still
  // being typed is stopped first, so two hints never mix in the label.
  void UpdateText(std::string newText);

 private:
  Sequence TypeText(std::string newText);
  void BeginStage(std::int32_t stage, const char* trigger, const std::string& text);

  std::string typed_;  // what the typewriter shows next
  void Trigger(const char* name) const;
  void ClearText();
};

}  // namespace tt
