#pragma once
// In the measured game the end of a game is the measurement: when the food runs out, the game-over card
// waits, out of sight, while the measuring bar rises through the tower, so the player sees the bar and
// its count. The win screen then takes its place. Should no win come (the bar stopped measuring without
// one, or it has risen out of the view without stopping), the card grows into view as in any game.
// Only the card waits: the game-over screen plays its sound, posts and saves the result as usual.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;

class GameOverAfterMeasuring : public Component {
 public:
  static constexpr float kHiddenScale = 1e-6f;  // invisible and impossible to press
  static constexpr float kGrowSeconds = 0.5f;

  SceneRef<GameObject> gameOverCard;  // the object that holds the game-over card and its veil
  SceneRef<GameObject> measuringBar;

  GameOverAfterMeasuring();

  void Update() override;

  bool Waiting() const { return waiting_; }

 private:
  void GameOver();
  void Won() { won_ = true; }
  bool BarOutOfView() const;
  void ShowCard();

  bool waiting_ = false;
  bool won_ = false;
};

}  // namespace tt
