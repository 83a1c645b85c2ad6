#pragma once
// The screen that closes a game: plays its sound, posts the result, counts the game (on disk before
// anything else happens), shows the message by game type and grows into view. When the player leaves (replay or main menu), it saves the
// progress and fades a full-screen curtain in, so the scene change happens behind it.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

class GameOverScreen : public Component {
 public:
  static constexpr Color kCurtainColor = Color::FromBytes(150, 206, 180, 255);
  static constexpr double kPause = 0.1;         // before the growing and before the curtain
  static constexpr float kTweenSeconds = 0.5f;  // the growing and the curtain
  static constexpr int kDedicatedGames = 50;    // the games count that unlocks "50games"

  GameOverScreen() {
    ListenWhileActive<&GameOverScreen::StartTween>(events::GameOverScreen::OnGameOver);
    ListenWhileActive<&GameOverScreen::ExitTween>(events::GameOverScreen::OnTweenOut);
  }

  void StartTween();
  void ExitTween();

  SceneRef<GameObject> bg;            // the visible screen, grown to full size when shown
  SceneRef<Image> fullScreenCurtain;  // not drawn until the screen leaves
  SceneRef<TextLabel> gameOverText;   // the end message

 private:
  Sequence ShowSequence();
  Sequence ExitSequence();
};

}  // namespace tt
