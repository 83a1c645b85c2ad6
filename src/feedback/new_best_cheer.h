#pragma once
// A beaten best gets noticed: the HUD's label of the mode's best flashes the moment the height of the
// game passes it, and the game-over card wears a "new best!" badge when the game's result beat the
// best the mode had when the game began (a first game of a mode beats its best of 0). A tutorial keeps
// no best, and an endless game ended before any piece joined is no game, so neither is cheered. With
// motion reduced the label turns the flash colour without flashing and the badge shows without its
// pulse.
#include <optional>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;
class TextLabel;

class NewBestCheer : public Component {
 public:
  static constexpr float kFlashSeconds = 0.2f;  // each half of one flash
  static constexpr int kFlashes = 3;
  static constexpr float kFlashGrow = 1.2f;
  static constexpr float kPulseSeconds = 0.35f;
  static constexpr float kPulseGrow = 1.1f;

  SceneRef<TextLabel> bestLabel;    // the HUD's label of the mode's stored best
  SceneRef<GameObject> cardBadge;   // on the game-over card, switched off until it is earned
  SceneRef<TextLabel> cardText;     // the badge's words
  Color flashColor = Color::FromBytes(255, 150, 30);

  NewBestCheer() {
    ListenWhileActive<&NewBestCheer::HeightRaised>(events::BestHeightTracker::OnUpdateHeightTracker);
    ListenWhileActive<&NewBestCheer::GameOver>(events::GameOverScreen::OnGameOver);
  }

  void Start() override;
  void HeightRaised();
  void GameOver();

 private:
  std::optional<float> bestBefore_;
  bool flashed_ = false;
};

}  // namespace tt
