#include "platform/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tt {

namespace {

// Turns are judged relative to the lengths of the two edges, so the same outline gives the same pieces
// at any size.
constexpr float kStraightTolerance = 1e-5f;

float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float TurnSlack(Vec2 a, Vec2 b, Vec2 c) {
  return kStraightTolerance * (b - a).Magnitude() * (c - b).Magnitude();
}

bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, c) > TurnSlack(a, b, c);
}
bool TurnsRight(Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, c) < -TurnSlack(a, b, c);
}

Vec2 At(const Polygon2D& p, std::size_t i) {
  return p[i % p.size()];
}

// Drops repeated points and the middle points of straight runs (including the closing edge).
Polygon2D Cleaned(const Polygon2D& in) {
  Polygon2D out;
  for (Vec2 v : in)
    if (out.empty() || !(out.back() == v)) out.push_back(v);
  while (out.size() > 1 && out.front() == out.back())
    out.pop_back();
  bool changed = true;
  while (changed && out.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const Vec2 prev = out[(i + out.size() - 1) % out.size()], next = out[(i + 1) % out.size()];
      if (!TurnsLeft(prev, out[i], next) && !TurnsRight(prev, out[i], next)) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        --i;
      }
    }
  }
  return out;
}

bool InsideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a clean counter-clockwise simple polygon.
std::vector<Polygon2D> Triangulate(Polygon2D poly) {
  std::vector<Polygon2D> triangles;
  while (poly.size() > 3) {
    const std::size_t n = poly.size();
    std::size_t ear = n;
    for (std::size_t i = 0; i < n && ear == n; ++i) {
      const Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      if (!TurnsLeft(a, b, c)) continue;
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        const Vec2 p = poly[j];
        if (p == a || p == b || p == c) continue;
        blocked = InsideOrOnTriangle(p, a, b, c);
      }
      if (!blocked) ear = i;
    }
    // An outline that crosses itself has no clean ear; cutting the sharpest left turn still ends the loop
    // with pieces that cover roughly what was meant.
    if (ear == n) {
      float best = -1;
      for (std::size_t i = 0; i < n; ++i) {
        const float turn = Cross(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n]);
        if (turn > best) best = turn, ear = i;
      }
      if (ear == n) break;
    }
    triangles.push_back({poly[(ear + n - 1) % n], poly[ear], poly[(ear + 1) % n]});
    poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(ear));
    poly = Cleaned(poly);
  }
  if (poly.size() == 3 && TurnsLeft(poly[0], poly[1], poly[2])) triangles.push_back(poly);
  return triangles;
}

// Joins two counter-clockwise polygons over the edge they share (p[k]→p[k+1] is q[m+1]→q[m]), or returns
// an empty polygon when they share none.
Polygon2D JoinedOverSharedEdge(const Polygon2D& p, const Polygon2D& q) {
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Vec2 from = p[k], to = At(p, k + 1);
    for (std::size_t m = 0; m < q.size(); ++m) {
      if (!(q[m] == to && At(q, m + 1) == from)) continue;
      Polygon2D joined;
      for (std::size_t i = 0; i < p.size(); ++i)
        joined.push_back(At(p, k + 1 + i));  // to ... from
      for (std::size_t i = 2; i < q.size(); ++i)
        joined.push_back(At(q, m + i));  // q's far side
      return joined;
    }
  }
  return {};
}

// Merges neighbouring pieces while the union stays convex and within the vertex limit (Hertel-Mehlhorn).
void MergeNeighbours(std::vector<Polygon2D>& pieces, std::size_t maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        Polygon2D joined = JoinedOverSharedEdge(pieces[i], pieces[j]);
        if (joined.empty()) continue;
        joined = Cleaned(joined);
        if (joined.size() > maxVertices || !IsConvex(joined)) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        j = i;  // pieces[i] grew: look at all the others again
      }
    }
  }
}

// A convex polygon with too many vertices becomes a fan of pieces around its first vertex.
std::vector<Polygon2D> SplitConvex(const Polygon2D& convex, std::size_t maxVertices) {
  if (convex.size() <= maxVertices) return {convex};
  std::vector<Polygon2D> pieces;
  std::size_t i = 1;
  while (i < convex.size() - 1) {
    const std::size_t end = std::min(i + maxVertices - 2, convex.size() - 1);
    Polygon2D piece{convex[0]};
    for (std::size_t k = i; k <= end; ++k)
      piece.push_back(convex[k]);
    pieces.push_back(std::move(piece));
    i = end;
  }
  return pieces;
}

}  // namespace

float SignedArea(const Polygon2D& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = At(polygon, i + 1);
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice / 2);
}

Polygon2D ConvexHull(Polygon2D points, float weld) {
  Polygon2D hull;
  ConvexHullInto(points, weld, hull);
  return hull;
}

void ConvexHullInto(Polygon2D& points, float weld, Polygon2D& hull) {
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // The points closer than `weld` to one kept before them go, in place.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 v = points[i];
    const bool near = std::any_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(kept),
                                  [&](Vec2 u) { return (u - v).SqrMagnitude() <= weld * weld; });
    if (!near) points[kept++] = v;
  }
  points.resize(kept);
  const Polygon2D& unique = points;
  if (unique.size() < 3) {
    hull.assign(unique.begin(), unique.end());
    return;
  }
  // Andrew's monotone chain: lower hull left to right, then upper hull right to left.
  hull.resize(2 * unique.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && !TurnsLeft(hull[k - 2], hull[k - 1], unique[i]))
      --k;
    hull[k++] = unique[i];
  }
  for (std::size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && !TurnsLeft(hull[k - 2], hull[k - 1], unique[i]))
      --k;
    hull[k++] = unique[i];
  }
  hull.resize(k - 1);  // the last point repeats the first
}

bool IsConvex(const Polygon2D& ccw) {
  if (ccw.size() < 3) return false;
  for (std::size_t i = 0; i < ccw.size(); ++i)
    if (TurnsRight(ccw[i], At(ccw, i + 1), At(ccw, i + 2))) return false;
  return SignedArea(ccw) > 0;
}

std::vector<Polygon2D> ConvexPieces(const Polygon2D& outline, int maxVertices) {
  const std::size_t limit = static_cast<std::size_t>(std::max(3, maxVertices));
  Polygon2D poly = Cleaned(outline);
  if (poly.size() < 3) return {};
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  if (SignedArea(poly) <= 0) return {};
  if (IsConvex(poly)) return SplitConvex(poly, limit);
  std::vector<Polygon2D> pieces = Triangulate(std::move(poly));
  MergeNeighbours(pieces, limit);
  return pieces;
}

}  // namespace tt
