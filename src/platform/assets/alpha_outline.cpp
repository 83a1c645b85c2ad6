#include "platform/assets/alpha_outline.h"

#include <cstddef>
#include <utility>

namespace tt {

namespace {

// The picture with a one-pixel empty border, so that every blob is surrounded by background.
class Grid {
 public:
  Grid(int width, int height) : w_(width + 2), h_(height + 2), cells_(std::size_t(w_) * std::size_t(h_), 0) {}
  int w() const { return w_; }
  int h() const { return h_; }
  std::uint8_t& at(int x, int y) { return cells_[std::size_t(y) * std::size_t(w_) + std::size_t(x)]; }
  std::uint8_t get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return cells_[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
  }

 private:
  int w_, h_;
  std::vector<std::uint8_t> cells_;
};

// Marks with `label` every cell 4- or 8-connected to (x, y) whose value equals `from`; returns how many.
int Flood(Grid& g, int x, int y, std::uint8_t from, std::uint8_t label, bool diagonals) {
  if (g.get(x, y) != from) return 0;
  std::vector<std::pair<int, int>> stack = {{x, y}};
  g.at(x, y) = label;
  int count = 0;
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    stack.pop_back();
    ++count;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
        const int nx = cx + dx, ny = cy + dy;
        if (nx < 0 || ny < 0 || nx >= g.w() || ny >= g.h() || g.get(nx, ny) != from) continue;
        g.at(nx, ny) = label;
        stack.push_back({nx, ny});
      }
  }
  return count;
}

// Leaves only cells marked `keep` as solid (1) and fills every empty cell that background cannot
// reach from the border (holes).
void KeepAndFill(Grid& g, std::uint8_t keep) {
  for (int y = 0; y < g.h(); ++y)
    for (int x = 0; x < g.w(); ++x)
      g.at(x, y) = g.get(x, y) == keep ? 1 : 0;
  Flood(g, 0, 0, 0, 2, /*diagonals=*/true);
  for (int y = 0; y < g.h(); ++y)
    for (int x = 0; x < g.w(); ++x)
      g.at(x, y) = g.get(x, y) == 2 ? 0 : 1;
}

// Fills both empty cells of every 2x2 window whose solid cells touch only at a corner; the boundary
// would otherwise pass through that corner twice. Returns whether anything changed.
bool FillPinches(Grid& g) {
  bool changed = false;
  for (int y = 0; y + 1 < g.h(); ++y)
    for (int x = 0; x + 1 < g.w(); ++x) {
      const bool a = g.get(x, y), b = g.get(x + 1, y), c = g.get(x, y + 1), d = g.get(x + 1, y + 1);
      if (a == d && b == c && a != b) {
        g.at(x, y) = g.at(x + 1, y) = g.at(x, y + 1) = g.at(x + 1, y + 1) = 1;
        changed = true;
      }
    }
  return changed;
}

}  // namespace

std::vector<Vec2> TraceLargestBlob(const std::vector<std::uint8_t>& solid, int width, int height) {
  if (width <= 0 || height <= 0 || solid.size() < std::size_t(width) * std::size_t(height)) return {};
  Grid g(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      g.at(x + 1, y + 1) = solid[std::size_t(y) * std::size_t(width) + std::size_t(x)] ? 1 : 0;

  // Label blobs one after another (2 = current, 3 = done) and remember the largest one's seed.
  int bestSize = 0, bestX = 0, bestY = 0;
  for (int y = 0; y < g.h(); ++y)
    for (int x = 0; x < g.w(); ++x) {
      const int size = Flood(g, x, y, 1, 2, /*diagonals=*/false);
      if (size > bestSize) bestSize = size, bestX = x, bestY = y;
      if (size > 0) Flood(g, x, y, 2, 3, /*diagonals=*/false);
    }
  if (bestSize == 0) return {};
  Flood(g, bestX, bestY, 3, 4, /*diagonals=*/false);
  KeepAndFill(g, 4);
  while (FillPinches(g))
    KeepAndFill(g, 1);

  // Walk the boundary with the blob on the right-hand side, starting on the top edge of its topmost,
  // leftmost cell. Corners are in grid coordinates; cell (x, y) spans [x, x+1] x [y, y+1].
  int sx = 0, sy = 0;
  [&] {
    for (sy = 0; sy < g.h(); ++sy)
      for (sx = 0; sx < g.w(); ++sx)
        if (g.get(sx, sy)) return;
  }();
  auto cellAhead = [&](int cx, int cy, int dx, int dy, int side) {
    // Centre of the cell ahead, `side` = +1 right, -1 left, in doubled coordinates.
    const int rx = -dy, ry = dx;
    const int px = 2 * cx + dx + side * rx, py = 2 * cy + dy + side * ry;
    return g.get((px - 1) / 2, (py - 1) / 2) != 0;
  };
  std::vector<Vec2> ring;
  int cx = sx, cy = sy, dx = 1, dy = 0;
  do {
    cx += dx, cy += dy;
    int ndx = dx, ndy = dy;
    if (!cellAhead(cx, cy, dx, dy, +1)) {
      ndx = -dy, ndy = dx;  // the blob ends ahead: turn right
    } else if (cellAhead(cx, cy, dx, dy, -1)) {
      ndx = dy, ndy = -dx;  // the blob continues ahead and to the left: turn left
    }
    if (ndx != dx || ndy != dy) ring.push_back({float(cx - 1), float(cy - 1)});
    dx = ndx, dy = ndy;
  } while (cx != sx || cy != sy || dx != 1 || dy != 0);
  return ring;
}

}  // namespace tt
