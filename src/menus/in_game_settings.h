#pragma once
// The small settings fan of the game scene: its button fans a row of item buttons out to the left and
// folds them back. While it is open (or still folding back) swipes are ignored. It also holds the
// actions of the game scene's leave buttons: back to the menu, replay, and ending an endless game.
//
// The back key (Escape, or a phone's back button) goes one step back: from a game to the open fan, from
// the open fan to the folded fan, and from the game-over screen to the menu.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/ui_rect.h"

namespace tt {

class InGameSettings : public Component {
 public:
  // True while the fan is open or still folding back; read by the swipe input and the aim line.
  static inline bool settingsOpen = false;
  // True while the first endless game explains itself (written by the explanation): the end-game
  // button the explanation points at then closes it, and the game goes on. A new player taps the
  // pointed-at tick to put the card away, not to end a game that has not begun.
  static inline bool endGameClosesExplanation = false;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() {
    settingsOpen = false;
    endGameClosesExplanation = false;
  }

  static constexpr float kItemSpacing = 85;  // the i-th item (from 0) fans out to (i + 1) * -85
  static constexpr float kFanSeconds = 0.5f;
  static constexpr double kLoadDelay = 2;  // after a leave button, behind the game-over curtain

  // Set by the scene: the fan's items, in fan order.
  std::vector<SceneRef<UIRect>> menuItems;
  // The scene the next load opens: 0 the menu; for a replay, the scene being played (1 the game, 2 the
  // measured game).
  int stage = 0;

  InGameSettings();

  void Start() override;
  void Update() override;

  void SettingsToggle();
  void ToMain();
  void ReplayGame();
  void EndEndlessMode();

  // One step back, as the back key does.
  void Back();
  // Opened by the last toggle (and not folded since).
  bool IsOpen() const { return open_; }

  void DelayedSettingsClosed();
  void LoadMainDelay();
  void ReplayDelay();

 private:
  void TweenItemsTo(bool out);
  void GameOver() { gameOver_ = true; }
  Sequence LoadAsynchronously();

  bool open_ = false;
  bool gameOver_ = false;
  bool leaving_ = false;  // a leave button was pressed; the back key has nothing left to do
};

}  // namespace tt
