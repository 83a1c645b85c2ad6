#pragma once
// The measuring bar: when a game ends, a trigger bar rises through the tower, counting one per frame.
// Once it has left the last object it touched it stops, and two seconds later the game is declared won.
//
// The list of touched objects is a count, not a set: a leave takes off the last entry, whichever
// object left, and only while the first entry still exists. So a bar whose first object has been
// removed never counts out again, and stops only at the top of the world where its scene sets one.
#include <optional>
#include <vector>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class CheckHeight : public Component {
 public:
  // The bar's counter: 0 until the first run, -180 when the bar starts, then +1 per frame while it
  // rises (so at 60 frames a second the label stays empty for the first three seconds).
  static inline float heightReached = 0;
  // True from the start of a bar's run until its win is raised (or the bar is gone): a win may follow.
  static inline bool measuring = false;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() {
    heightReached = 0;
    measuring = false;
  }
  static constexpr float kStartCount = -180;
  static constexpr double kWinDelay = 2.0;

  CheckHeight() { ListenWhileActive<&CheckHeight::RunHeightCheck>(events::TurnCounter::OnZeroTurns); }

  void RunHeightCheck();
  void DisplayWinScreen();

  void Update() override;
  void OnDestroy() override { measuring = false; }
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

  bool checkHeight = false;  // rising
  float speed = 1;           // world units per second along the bar's own up axis
  // How far the bar rises (world units along its up axis) before its collider is on; at 0 (the
  // default) it is switched on as the bar starts. A scene whose bar starts below open space sets the
  // distance to solid ground under the tower, so pieces falling past the bar down there are never
  // counted in and out, which would stop it before it has met the tower.
  float senseAfterRising = 0;
  SceneRef<TextLabel> text;  // shows the counter
  std::vector<SceneRef<GameObject>> collidedObjects;
  // The top of the ground the tower stands on (world y), for a bar that must always end its game. Unset,
  // the bar stops only by counting out what it met, so a bar that meets nothing (the tower has fallen)
  // or whose first object has gone rises for ever. Set, a bar that has risen clear above that ground and
  // above every tower piece has reached the top of the world: nothing is left that it could meet, and it
  // stops there as though it had counted out its last object.
  std::optional<float> groundTop;
  // How far clear of the highest thing the bar must be, beyond what touching allows.
  static constexpr float kClearance = 0.05f;

 private:
  void SenseOnceDue();
  bool AtTopOfWorld() const;
  void StopAndDeclareWin();
  float risen_ = 0;  // since the bar last started
};

}  // namespace tt
