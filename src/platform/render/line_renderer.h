#pragma once
// A straight line between two points in world space, drawn as a wedge from `startWidth` at point 0 to
// `endWidth` at point 1, its colour blending from `startColor` to `endColor`. With `numCapVertices` above
// 0 both ends are rounded (half circles of the end's width); with 0 they are cut square.
#include <array>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/render/draw_serial.h"

namespace tt {

class LineRenderer : public Component {
 public:
  static constexpr int kPositionCount = 2;

  float startWidth = 1;
  float endWidth = 1;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  int numCapVertices = 0;
  int sortingOrder = 0;  // drawn with the sprites, in this order (higher on top)
  bool enabled = true;

  int positionCount() const { return kPositionCount; }
  // Indices other than 0 and 1 are ignored (and read as the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;

  void OnEnable() override;
  void OnDisable() override;

  // Every active line renderer, in the order they became active (the drawing pass reads it).
  static const std::vector<LineRenderer*>& All(const World& world) {
    return world.Local<ActiveList<LineRenderer>>().items();
  }
  std::uint64_t serial() const { return serial_; }

 private:
  std::array<Vec3, kPositionCount> positions_{};
  std::uint64_t serial_ = NextDrawSerial();
};

}  // namespace tt
