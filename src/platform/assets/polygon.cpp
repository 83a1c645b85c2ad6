/*
 * Coordinates are floats, but products and distances are computed in double to keep rounding from
 * deciding the tests. Cross is the shared base: its sign tells the side of a line, and divided by
 * a length it becomes a height, which serves the convexity, crossing and flatness checks. The two
 * reducing functions drop vertices without moving any, so what they return is a subset of the
 * input in its cyclic order. Neither checks for self-crossing, so a caller that needs a simple
 * outline runs IsSimple on the result.
 */
#include "platform/assets/polygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tt {

namespace {

double Dist(Vec2 a, Vec2 b) {
  return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Clamping t makes points beyond an end measure to that end: for p (3, 4) and the segment (0,
// 0)-(1, 0), t drops from 3 to 1 and the distance is hypot(2, 4). A zero-length segment counts as
// the point a.
double DistToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// p is known to be collinear with a-b; true when it lies within the segment's box.
bool WithinBox(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

int Sign(double v) {
  return (v > 0) - (v < 0);
}

// Closed segments share at least one point.
bool SegmentsMeet(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  // Opposite signs on both segments mean a proper crossing. A zero puts an endpoint on the other
  // segment's line, which counts only if it is also within that segment's box.
  const int d1 = Sign(Cross(q1, q2, p1)), d2 = Sign(Cross(q1, q2, p2));
  const int d3 = Sign(Cross(p1, p2, q1)), d4 = Sign(Cross(p1, p2, q2));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && WithinBox(q1, q2, p1)) || (d2 == 0 && WithinBox(q1, q2, p2)) ||
         (d3 == 0 && WithinBox(p1, p2, q1)) || (d4 == 0 && WithinBox(p1, p2, q2));
}

// How far the corner at b sticks out of the line through its neighbours, relative to the triangle's
// longest side: near zero for collinear points and for needle-thin spikes alike.
double CornerHeight(Vec2 a, Vec2 b, Vec2 c) {
  // Cross is base times height, so dividing by the longest side leaves the height: (0, 0), (1,
  // 0.01), (2, 0) gives 0.02 / 2 = 0.01.
  const double longest = std::max({Dist(a, b), Dist(b, c), Dist(c, a)});
  if (longest <= 0) return 0;
  return std::abs(Cross(a, b, c)) / longest;
}

}  // namespace

double Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

// Shoelace sum: the counter-clockwise unit square adds up to 2, so its area is 1. An empty ring
// gives 0.
double SignedArea(std::span<const Vec2> ring) {
  double twice = 0;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % n];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice / 2;
}

bool PointInPolygon(Vec2 p, std::span<const Vec2> ring) {
  bool inside = false;
  for (std::size_t i = 0, n = ring.size(), j = n - 1; i < n; j = i++) {
    const Vec2 a = ring[i], b = ring[j];
    // The half-open comparison counts a vertex level with p for just one of two edges passing
    // through that height, and skips horizontal edges, so the division below never has a zero
    // divisor. Each crossing to the right of p flips the answer.
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool IsStrictlyConvex(std::span<const Vec2> ring, double tolerance) {
  const std::size_t n = ring.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % n];
    const double len = Dist(a, b);
    if (len <= 0) return false;
    // Testing every other vertex, not just the next corner, also rejects a five-pointed star path,
    // which turns left at each corner yet winds round twice.
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || j == (i + 1) % n) continue;
      if (Cross(a, b, ring[j]) / len <= tolerance) return false;
    }
  }
  return true;
}

bool IsSimple(std::span<const Vec2> ring) {
  const std::size_t n = ring.size();
  if (n < 3) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = ring[i], b = ring[(i + 1) % n], c = ring[(i + 2) % n];
    if (a == b) return false;
    // Neighbouring edges meet only at their shared vertex unless the outline doubles back on itself.
    if (Cross(a, b, c) == 0 &&
        (double(b.x) - a.x) * (double(c.x) - b.x) + (double(b.y) - a.y) * (double(c.y) - b.y) < 0)
      return false;
  }
  // A triangle has no edges that are not neighbours, so only a flat one is left to refuse.
  if (n == 3) return Cross(ring[0], ring[1], ring[2]) != 0;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge neighbours the first
      if (SegmentsMeet(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
    }
  }
  return true;
}

// Compares all pairs, not just neighbours, so a narrow waist counts too. Fewer than two vertices
// give infinity.
double MinVertexDistance(std::span<const Vec2> ring) {
  double best = INFINITY;
  for (std::size_t i = 0; i < ring.size(); ++i)
    for (std::size_t j = i + 1; j < ring.size(); ++j)
      best = std::min(best, Dist(ring[i], ring[j]));
  return best;
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> ring) {
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  return ring;
}

std::vector<Vec2> RemoveDegenerateVertices(std::vector<Vec2> ring, double minDistance, double flatness) {
  bool changed = true;
  // A removal changes the corners on both sides, including ones already passed, so whole passes
  // repeat until one removes nothing.
  while (changed && ring.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < ring.size() && ring.size() >= 3;) {
      const std::size_t n = ring.size();
      const std::size_t prev = (i + n - 1) % n, next = (i + 1) % n;
      const double height = CornerHeight(ring[prev], ring[i], ring[next]);
      bool drop = height < flatness;
      if (!drop && Dist(ring[i], ring[next]) < minDistance) {
        // Of two crowded vertices, keep the one that carries more of the shape.
        const double nextHeight = CornerHeight(ring[i], ring[next], ring[(i + 2) % n]);
        if (nextHeight < height) {
          ring.erase(ring.begin() + std::ptrdiff_t(next));
          changed = true;
          // Only when i is the last vertex does next wrap to 0; erasing that one shifts the
          // current vertex down by one.
          if (next < i) --i;
          continue;
        }
        drop = true;
      }
      if (drop) {
        // i stays put, so the vertex that slides into this place is tested next against its new
        // neighbours.
        ring.erase(ring.begin() + std::ptrdiff_t(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
  // A ring with no area left comes back empty, never as one or two stray points.
  if (ring.size() < 3) ring.clear();
  return ring;
}

std::vector<Vec2> SimplifyRing(std::span<const Vec2> ring, double tolerance) {
  const std::size_t n = ring.size();
  if (n <= 3) return {ring.begin(), ring.end()};
  // Split the ring at two far-apart vertices, so that both halves are open chains with fixed ends.
  std::size_t a = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (Dist(ring[i], ring[0]) > Dist(ring[a], ring[0])) a = i;
  std::size_t b = a;
  for (std::size_t i = 0; i < n; ++i)
    if (Dist(ring[i], ring[a]) > Dist(ring[b], ring[a])) b = i;
  std::vector<bool> keep(n, false);
  keep[a] = keep[b] = true;
  // Each pending span runs from `first` forward (wrapping) to `last`.
  std::vector<std::pair<std::size_t, std::size_t>> pending = {{a, b}, {b, a}};
  while (!pending.empty()) {
    const auto [first, last] = pending.back();
    pending.pop_back();
    double worst = -1;
    std::size_t worstAt = first;
    // A span between adjacent vertices skips this loop, leaving worst at -1, so it is never split
    // and the work ends.
    for (std::size_t i = (first + 1) % n; i != last; i = (i + 1) % n) {
      const double d = DistToSegment(ring[i], ring[first], ring[last]);
      if (d > worst) worst = d, worstAt = i;
    }
    // The farthest vertex is kept and both sides are measured again against their shorter chords;
    // otherwise everything between the ends is dropped.
    if (worst > tolerance) {
      keep[worstAt] = true;
      pending.push_back({first, worstAt});
      pending.push_back({worstAt, last});
    }
  }
  // Collecting by index restores ring order, whatever order the spans were handled in, and so
  // keeps the winding.
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < n; ++i)
    if (keep[i]) out.push_back(ring[i]);
  return out;
}

}  // namespace tt
