#pragma once
// Takes out of the game a live piece that can no longer be played, so that the food counter moves on and
// every game ends: one held fast where it lies (a throw leaves it where it was), and one that has not
// stayed at rest long enough to be aimed and thrown for so long that it never will (only a piece at rest
// can be thrown; one that is still for a frame now and then, pushed on every few steps, is not). It goes as a piece
// that fell out of the world goes, and the spawner brings the next. One per game scene; it watches
// whichever piece is live.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;

class StuckPieceCheck : public Component {
 public:
  // A throw that sends the piece upwards at least this fast (world units a second) lifts any free piece
  // off what it lies on...
  static constexpr float kLiftSpeed = 1;
  // ...and has moved it at least this far (world units) this soon (seconds), unless it is held fast.
  static constexpr float kMovedAtLeast = 0.001f;
  static constexpr double kLookAfter = 0.05;
  // A live piece that has not been at rest for kSettledSeconds on end within this long (seconds) is
  // taken out. A throw flies for a few seconds at most, and a new piece settles on the pad in well under
  // one and then lies still until it is thrown.
  static constexpr double kRestlessSeconds = 15;
  static constexpr double kSettledSeconds = 1;

  StuckPieceCheck();

  void Update() override;

 private:
  void Thrown(Vec2 swipe);
  void TakeOut(GameObject& piece, const char* why);

  SceneRef<GameObject> watched_;  // the live piece the times below are about
  double lastSettled_ = 0;   // when it was last seen settled (or first seen)
  double restingSince_ = -1;  // when its present stillness began; -1 while it moves
  bool throwToCheck_ = false;
  Vec2 thrownFrom_;
  double thrownAt_ = 0;
};

}  // namespace tt
