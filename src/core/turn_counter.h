#pragma once
// The food counter: the foods left in a short, long or tutorial game, the foods used in an endless one.
// Every spawn attempt counts it down (up in an endless game); the attempt after the last food ends a
// finite game two seconds later. The tutorial's stage limits hear the same count, right after it
// (TutorialStageLimits).
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class TurnCounter : public Component {
 public:
  // Shows the counter (whose count belongs to the game in play, CurrentGame::Turns); set by the scene.
  SceneRef<TextLabel> turnsText;

  TurnCounter();

  // Short, long and endless games set the counter here; a tutorial leaves it for the game manager.
  void Start() override;

  void ChangeTurns(float n);
  void DecreaseTurns();
  void IncreaseTurns();
  void EndGameDelay();

 private:
  void Show(float value);
  void GameEnded();

  bool ended_ = false;  // this scene's game has ended, whoever ended it
};

}  // namespace tt
