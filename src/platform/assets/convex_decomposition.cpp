/*
 * Cuts an outline into triangles and joins them again into larger convex pieces. DecomposeConvex
 * cleans the ring, Triangulate returns index triples into it, and MergeWhileConvex joins pieces
 * across shared edges; the result is then turned into points, trimmed, and dropped where it misses
 * the limits. Working on indices lets two pieces recognise a shared edge without comparing
 * coordinates. The merging relies on the pieces running counter-clockwise, because a shared edge
 * then appears once in each direction.
 */
#include "platform/assets/convex_decomposition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "platform/assets/polygon.h"

namespace tt {

double PieceWidth(std::span<const Vec2> piece);

namespace {

double Dist(Vec2 a, Vec2 b) {
  return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

double Perimeter(std::span<const Vec2> ring) {
  double sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    sum += Dist(ring[i], ring[(i + 1) % ring.size()]);
  return sum;
}

// Corner height over the longest side of the corner triangle; near zero for a straight corner.
double Flatness(Vec2 a, Vec2 b, Vec2 c) {
  const double longest = std::max({Dist(a, b), Dist(b, c), Dist(c, a)});
  // The cross product is twice the triangle's area, so this is the height: (0,0), (2,1), (4,0)
  // gives 4 / 4 = 1. Three equal points give 0, the flattest value.
  return longest > 0 ? std::abs(Cross(a, b, c)) / longest : 0;
}

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a vertex that only
// touches a candidate ear still blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

double MinAngle(Vec2 a, Vec2 b, Vec2 c) {
  auto angle = [](Vec2 o, Vec2 p, Vec2 q) {
    const double ux = double(p.x) - o.x, uy = double(p.y) - o.y, vx = double(q.x) - o.x,
                 vy = double(q.y) - o.y;
    return std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy);
  };
  return std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)});
}

// The piece's points without its straight corners.
std::vector<Vec2> Corners(std::vector<Vec2> pts, double tolerance) {
  for (std::size_t i = 0; i < pts.size() && pts.size() > 3;) {
    const std::size_t n = pts.size();
    if (Flatness(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) < tolerance) {
      pts.erase(pts.begin() + std::ptrdiff_t(i));
      // Removing a point changes the corners at both neighbours, so the scan starts over; a
      // triangle is left alone however flat it is.
      i = 0;
    } else {
      ++i;
    }
  }
  return pts;
}

std::vector<Vec2> PointsOf(const std::vector<int>& piece, std::span<const Vec2> ring) {
  std::vector<Vec2> pts;
  pts.reserve(piece.size());
  for (int i : piece)
    pts.push_back(ring[std::size_t(i)]);
  return pts;
}

std::vector<int> RotatedToStart(const std::vector<int>& piece, int first) {
  const auto at = std::find(piece.begin(), piece.end(), first);
  std::vector<int> out(at, piece.end());
  out.insert(out.end(), piece.begin(), at);
  return out;
}

// `p` has the edge a->b and `q` the edge b->a; their union walks p from b round to a, then q's
// vertices strictly between a and b.
std::vector<int> Merge(const std::vector<int>& p, const std::vector<int>& q, int a, int b) {
  // With p = {0, 1, 2}, q = {0, 2, 3}, a = 2 and b = 0, p stays as it is, q turns to {2, 3, 0},
  // and only its 3 is added: {0, 1, 2, 3}.
  std::vector<int> out = RotatedToStart(p, b);
  const std::vector<int> rest = RotatedToStart(q, a);
  out.insert(out.end(), rest.begin() + 1, rest.end() - 1);
  return out;
}

void MergeWhileConvex(std::vector<std::vector<int>>& pieces, std::span<const Vec2> ring,
                      const ConvexPieceLimits& limits) {
  // One merge per pass: it changes the edges and shifts the piece indices, so owners, widths and
  // diagonals are rebuilt before the next. A merge takes away one piece, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    std::map<std::pair<int, int>, std::size_t> owner;
    for (std::size_t k = 0; k < pieces.size(); ++k)
      for (std::size_t i = 0; i < pieces[k].size(); ++i)
        owner[{pieces[k][i], pieces[k][(i + 1) % pieces[k].size()]}] = k;
    struct Diagonal {
      std::size_t p, q;
      int a, b;
      double length;
      double thinner = 0;
    };
    std::vector<Diagonal> diagonals;
    for (const auto& [edge, p] : owner) {
      const auto twin = owner.find({edge.second, edge.first});
      // A shared edge is met from both sides; keeping only p < q lists it once and lets the erase
      // of q below leave p's index valid.
      if (twin != owner.end() && p < twin->second)
        diagonals.push_back({p, twin->second, edge.first, edge.second,
                             Dist(ring[std::size_t(edge.first)], ring[std::size_t(edge.second)])});
    }
    // Thin pieces merge first, while they still have neighbours to merge with; otherwise removing
    // long diagonals first leaves fewer, rounder pieces.
    std::vector<double> width;
    for (const auto& piece : pieces)
      width.push_back(PieceWidth(PointsOf(piece, ring)));
    for (Diagonal& d : diagonals)
      d.thinner = std::min(width[d.p], width[d.q]);
    std::stable_sort(diagonals.begin(), diagonals.end(), [](const Diagonal& l, const Diagonal& r) {
      return l.thinner != r.thinner ? l.thinner < r.thinner : l.length > r.length;
    });
    for (const Diagonal& d : diagonals) {
      std::vector<int> joined = Merge(pieces[d.p], pieces[d.q], d.a, d.b);
      const std::vector<Vec2> corners = Corners(PointsOf(joined, ring), limits.collinearTolerance);
      // The corners serve only this test. The joined piece keeps its straight vertices, because an
      // edge shared with another piece may end at one and would no longer match without it.
      if (int(corners.size()) > limits.maxVertices || !IsStrictlyConvex(corners)) continue;
      pieces[d.p] = std::move(joined);
      pieces.erase(pieces.begin() + std::ptrdiff_t(d.q));
      merged = true;
      break;
    }
  }
}

// Drops vertices until no two are closer than the limit; removing a vertex keeps a piece convex.
std::optional<std::vector<Vec2>> Uncrowd(std::vector<Vec2> pts, double minDistance) {
  while (pts.size() >= 3) {
    std::size_t bi = 0, bj = 0;
    double best = INFINITY;
    for (std::size_t i = 0; i < pts.size(); ++i)
      for (std::size_t j = i + 1; j < pts.size(); ++j)
        if (Dist(pts[i], pts[j]) < best) best = Dist(pts[i], pts[j]), bi = i, bj = j;
    if (best >= minDistance) return pts;
    if (pts.size() == 3) return std::nullopt;
    auto cornerArea = [&](std::size_t i) {
      const std::size_t n = pts.size();
      return std::abs(Cross(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]));
    };
    // Of the closest pair, the vertex whose corner triangle is smaller goes, which costs the piece
    // the lesser area of the two.
    const std::size_t drop = cornerArea(bi) <= cornerArea(bj) ? bi : bj;
    pts.erase(pts.begin() + std::ptrdiff_t(drop));
  }
  return std::nullopt;
}

}  // namespace

double PieceWidth(std::span<const Vec2> piece) {
  const double perimeter = Perimeter(piece);
  // A 10 by 1 strip gives 2 * 10 / 22, about 0.91, while a unit square gives 2 / 4 = 0.5, so round
  // pieces measure thinner than their side.
  return perimeter > 0 ? 2 * std::abs(SignedArea(piece)) / perimeter : 0;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> ring) {
  if (!IsSimple(ring)) return {};
  std::vector<int> left(ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    left[i] = int(i);
  // Only the index list is reversed, so the triangles come out counter-clockwise yet still refer
  // to the caller's ring.
  if (SignedArea(ring) < 0) std::reverse(left.begin(), left.end());
  auto at = [&](int i) { return ring[std::size_t(i)]; };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() > 3) {
    const std::size_t n = left.size();
    std::optional<std::size_t> bestEar, straight;
    double bestQuality = -1;
    // A corner is an ear if it turns left and no other remaining vertex lies in its triangle. The
    // ear with the largest smallest angle wins; on a tie, the first found.
    for (std::size_t k = 0; k < n; ++k) {
      const int p = left[(k + n - 1) % n], i = left[k], q = left[(k + 1) % n];
      const double turn = Cross(at(p), at(i), at(q));
      if (turn <= 0) {
        // A straight corner cuts no area: it can go once no real ear remains.
        if (turn == 0 && !straight) straight = k;
        continue;
      }
      bool blocked = false;
      for (int v : left) {
        if (v == p || v == i || v == q) continue;
        if (InTriangle(at(v), at(p), at(i), at(q))) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      const double quality = MinAngle(at(p), at(i), at(q));
      if (quality > bestQuality) bestQuality = quality, bestEar = k;
    }
    if (bestEar) {
      const std::size_t k = *bestEar;
      triangles.push_back({left[(k + n - 1) % n], left[k], left[(k + 1) % n]});
      left.erase(left.begin() + std::ptrdiff_t(k));
    } else if (straight) {
      left.erase(left.begin() + std::ptrdiff_t(*straight));
    } else {
      // Neither an ear nor a straight corner is left, so the partial cover is thrown away rather
      // than returned.
      return {};
    }
  }
  // Three vertices in line would make an empty triangle, so they add none.
  if (Cross(at(left[0]), at(left[1]), at(left[2])) > 0) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

std::vector<std::vector<Vec2>> DecomposeConvex(std::span<const Vec2> input, const ConvexPieceLimits& limits) {
  const std::vector<Vec2> ring = RemoveDegenerateVertices(
      CounterClockwise({input.begin(), input.end()}), limits.minVertexDistance, limits.collinearTolerance);
  if (ring.size() < 3) return {};
  const auto triangles = Triangulate(ring);
  if (triangles.empty()) return {};
  std::vector<std::vector<int>> pieces;
  for (const auto& t : triangles)
    pieces.push_back({t[0], t[1], t[2]});
  MergeWhileConvex(pieces, ring, limits);

  std::vector<std::vector<Vec2>> out;
  for (const auto& piece : pieces) {
    auto pts = Uncrowd(Corners(PointsOf(piece, ring), limits.collinearTolerance), limits.minVertexDistance);
    // Pieces are judged one by one: dropping one leaves its area uncovered and keeps the others.
    if (!pts || !IsStrictlyConvex(*pts)) continue;
    if (std::abs(SignedArea(*pts)) < limits.minArea || PieceWidth(*pts) < limits.minWidth) continue;
    out.push_back(std::move(*pts));
  }
  return out;
}

// Stops at the first limit missed; `why` may be null and is left unchanged when the piece passes.
bool IsValidConvexPiece(std::span<const Vec2> piece, const ConvexPieceLimits& limits, std::string* why) {
  auto fail = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (piece.size() < 3 || int(piece.size()) > limits.maxVertices)
    return fail(std::to_string(piece.size()) + " vertices, want 3 to " + std::to_string(limits.maxVertices));
  if (!IsStrictlyConvex(piece)) return fail("not strictly convex and counter-clockwise");
  if (MinVertexDistance(piece) < limits.minVertexDistance) return fail("two vertices too close");
  if (SignedArea(piece) < limits.minArea) return fail("area too small");
  if (PieceWidth(piece) < limits.minWidth) return fail("too thin");
  return true;
}

}  // namespace tt
