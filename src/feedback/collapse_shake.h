#pragma once
// A short shake of the camera when more than half the tower falls at once. Every piece that joins the
// tower is followed from where it joined: it has fallen once it has dropped kFallDrop below that, or
// has left the world. Falls within kWindow of the first make one fall-out, and a fall-out that takes
// more than half of a tower of at least kMinTower pieces (as it stood just before) shakes the camera
// once. The shake moves the camera by an offset it takes back again, so it leaves the camera's own
// place and zoom as they were. Nothing shakes when motion is reduced.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;

class CollapseShake : public Component {
 public:
  static constexpr float kFallDrop = 1.5f;
  static constexpr double kWindow = 2.0;
  static constexpr int kMinTower = 3;
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeOfView = 0.03f;  // the first swing, of half the view's height

  void Awake() override;
  void Update() override;

  bool Shaking() const { return strength_ > 0; }

 private:
  struct Followed {
    SceneRef<GameObject> piece;
    float joinedY = 0;
  };

  void Shake(int fell, int stood);

  std::vector<Followed> followed_;
  std::uint64_t joinsSeen_ = 0;
  double fallOutSince_ = -1;
  int fallOutTower_ = 0, fallOutFalls_ = 0;
  bool shookThisFallOut_ = false;
  float strength_ = 0;  // 1 at the start of a shake, 0 when still
  Vec3 applied_{};      // the offset the camera carries now
};

}  // namespace tt
