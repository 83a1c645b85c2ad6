/*
 * Guards access to a line's two end points, and enters the line in its world's active list on
 * enabling and removes it on disabling, so All yields active lines.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

namespace tt {

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < kPositionCount) positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= kPositionCount) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::OnEnable() {
  world().Local<ActiveList<LineRenderer>>().Add(this);
}
void LineRenderer::OnDisable() {
  world().Local<ActiveList<LineRenderer>>().Remove(this);
}

}  // namespace tt
