#pragma once
// Draws a picture (a Sprite) at its object's place in the world, turned and scaled with it and tinted
// by `color`. Without a picture it draws a filled rounded rectangle of `size` world units instead (the
// platform, the spawn pad). Pieces moved by the physics steps are drawn between their last two step
// positions, so motion looks smooth at any frame rate.
//
// Drawing order of the world: `sortingOrder` (higher on top), then depth (larger z further back), then
// the order of creation.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/render/draw_serial.h"
#include "platform/render/sprite.h"

namespace tt {

struct WorldBounds {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
};

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite s) : sprite(s) {}

  std::optional<Sprite> sprite;
  Color color{1, 1, 1, 1};
  int sortingOrder = 0;
  bool enabled = true;  // drawn or not
  bool flipX = false;
  // Drawn only: the picture (or shape) stretched about its pivot, along its own axes; the collider and
  // bounds() keep the object's shape. A landing squash uses it.
  Vec2 stretch{1, 1};
  Vec2 size{1, 1};          // world units, when there is no picture
  float cornerRadius = 0;   // world units, when there is no picture
  bool interpolate = true;  // smooth physics motion between steps
  // Part of the still background (sky, hills, clouds): the run of such pictures at the back of the world
  // is drawn once into a picture of the screen's size and reused until the camera, the screen or one of
  // them changes.
  bool backdrop = false;

  // The axis-aligned box the drawn picture (or shape) covers in world space, with rotation and scale.
  WorldBounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<SpriteRenderer*>& All(const World& world) {
    return world.Local<ActiveList<SpriteRenderer>>().items();
  }

  // Where the piece stood after the last two physics steps (kept by the drawing system).
  struct Pose {
    Vec3 position;
    float rotation = 0;
    friend bool operator==(const Pose&, const Pose&) = default;
  };
  struct StepHistory {
    Pose previous, current;
    std::int64_t step = -1;  // the physics step `current` was taken after; -1 before the first
  };
  StepHistory& history() { return history_; }
  std::uint64_t serial() const { return serial_; }

 private:
  StepHistory history_;
  std::uint64_t serial_ = NextDrawSerial();
};

}  // namespace tt
