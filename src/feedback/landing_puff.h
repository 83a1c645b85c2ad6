#pragma once
// Where a piece lands on the tower (or on the platform), its picture squashes a little and springs back,
// and a puff of crumbs flies out from under it, so the player sees the landing. The tower is looked at
// every frame for a piece that has joined it. The crumbs are a few small shapes made with the scene and
// used again for every landing, so a landing makes nothing new. Nothing moves when motion is reduced.
#include <array>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/tween/handle.h"

namespace tt {

class GameObject;
class SpriteRenderer;

class LandingPuff : public Component {
 public:
  static constexpr int kCrumbs = 6;
  static constexpr float kSquash = 0.2f;          // how much wider and flatter the picture is at first
  static constexpr float kSquashSeconds = 0.4f;   // until it is its own shape again
  static constexpr float kPuffSeconds = 0.45f;    // until the crumbs have faded
  static constexpr float kPuffReach = 0.5f;       // how far sideways the outermost crumbs fly, world units
  static constexpr float kBottomOfSize = 0.4f;    // the picture's bottom under its middle, of its size

  std::array<SceneRef<SpriteRenderer>, kCrumbs> crumbs;  // set by the scene, drawn only during a puff
  Color crumbColor = Color::FromBytes(250, 226, 178);  // light, so it reads over food and board alike

  void Start() override;
  void Update() override;

  // The squash of a landed picture, `along` (0..1) the way through it: wider and flatter at first,
  // then a little taller than itself, and its own shape at the end.
  static Vec2 SquashAt(float along);

 private:
  void Land(GameObject& piece);

  std::uint64_t joinsSeen_ = 0;
  std::uint32_t landings_ = 0;
  std::array<tween::Handle, kCrumbs> fades_;
};

}  // namespace tt
