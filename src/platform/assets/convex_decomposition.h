#pragma once
// Splits a simple polygon into convex pieces a physics engine accepts as polygon shapes: ear-clipping
// triangulation, then merging neighbouring triangles (Hertel-Mehlhorn) while the union stays convex
// and small enough. No new vertices are made, so every piece vertex is an outline vertex.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

struct ConvexPieceLimits {
  int maxVertices = 8;
  // Any two vertices of a piece stay at least this far apart; crowded vertices are dropped.
  double minVertexDistance = 0.0;
  // Pieces below this area, or thinner than `minWidth` (twice the area over the perimeter, the
  // width of a long strip), are slivers and are left out.
  double minArea = 0.0;
  double minWidth = 0.0;
  // Corners whose height over their longest side is below this count as straight and are removed.
  double collinearTolerance = 1e-6;
};

// Triangles (counter-clockwise vertex indices into `ring`) covering a simple polygon; each step cuts
// the best-shaped ear, to avoid slivers. Empty when the ring is not a simple polygon.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> ring);

// Convex counter-clockwise pieces covering the simple polygon `ring` (either orientation). Empty when
// the ring is not simple or too degenerate to cover.
std::vector<std::vector<Vec2>> DecomposeConvex(std::span<const Vec2> ring, const ConvexPieceLimits& limits);

// Whether `piece` meets `limits` and is strictly convex and counter-clockwise; `why` says what fails.
bool IsValidConvexPiece(std::span<const Vec2> piece, const ConvexPieceLimits& limits, std::string* why);

double PieceWidth(std::span<const Vec2> piece);

}  // namespace tt
