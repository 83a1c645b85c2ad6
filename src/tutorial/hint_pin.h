#pragma once
// Keeps a hint over a place of the game: every frame its object (a direct child of its canvas) moves to
// the centre of a UI object (`followUi`, on any canvas), or to the canvas point over an object of the
// world (`followWorld`, or else the live piece or the top of the tower, `followPiece`, or else one found
// by tag), shifted by `worldOffset` (world units) and
// then by `canvasOffset` (canvas units), and kept `margin` units inside the canvas so that a hint
// never leaves the screen. Without the object it follows `fallbackTag`'s; without either it keeps its place
// (inside the margin), or with `hideWhenCramped` hides while its place is outside the margin.
//
// The world moves under the hints (the camera slides in, pieces wait in different places), and a window
// of another shape puts the same world point elsewhere on the canvas, so hints cannot be laid out once.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Canvas;

class HintPin : public Component {
 public:
  enum class Piece { kNone, kLive, kTowerTop };

  SceneRef<GameObject> followUi;
  SceneRef<GameObject> followWorld;
  Piece followPiece = Piece::kNone;  // the tower's live piece, or its highest piece
  std::string followTag;
  std::string fallbackTag;
  Vec2 worldOffset{0, 0};
  Vec2 canvasOffset{0, 0};
  Vec2 margin{40, 40};
  // Shown only while a piece (`followPiece`) waits at rest to be thrown, so the swipe hint never chases a
  // piece in flight nor shows on an empty pad; hidden by a scale of 0, which leaves the animator's
  // switching alone.
  bool onlyWhilePieceWaits = false;
  // Hidden (scale 0) while its place lies outside the margins, rather than pushed inside them over what
  // stands beside it: a card that belongs beside a button that has moved near the edge.
  bool hideWhenCramped = false;

  void Start() override { Follow(); }
  void Update() override { Follow(); }
  void Follow();

 private:
  // The piece or tagged object it follows when `followWorld` is not set.
  const GameObject* Target() const;
  bool WorldPlace(const Canvas& canvas, Vec2* at) const;
};

}  // namespace tt
