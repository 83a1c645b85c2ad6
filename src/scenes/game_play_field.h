#pragma once
// The game scene's play field: the main camera, the platform the tower stands on, and the spawn point
// with the pad on which a new piece waits. Portrait layout for a view 10 units high: the pad sits low on
// the left, the platform to its right with its top at y = -3.5, so a throw goes up and over the gap.
#include "platform/engine/math.h"

namespace tt {

class GameObject;
class PhysicsSystem;
class World;

struct PlayFieldLayout {
  Vec3 camera{0, 0, -10};  // the working place, where the camera slides to
  // Where the camera stands when the scene opens: above the field and off to the right, so the game
  // opens on the sky and the view sweeps down onto the field as the slide-in settles, the hills and
  // clouds behind it drifting at their own depths.
  Vec3 cameraStart{7, 6, -10};
  float cameraSize = 5;
  // Top at -3.5, from x = -0.525 to 2.475: wide enough for a foot of three pieces. The field from the
  // pad's left edge to a piece hanging over the platform's right end is centred on the camera.
  Vec2 platformCentre{0.975f, -3.75f};
  Vec2 platformSize{3.0f, 0.5f};
  // Top at -1.35, from x = -2.975 to -1.575: low and more than a piece apart from the platform, so a tower
  // leaning left does not reach a waiting piece, and no piece can wedge between the pad and the platform.
  Vec2 padCentre{-2.275f, -1.5f};
  Vec2 padSize{1.4f, 0.3f};
  Vec2 padLip{0.08f, 0.12f};  // low edges (width, height): a round piece cannot roll off the pad
  // The lips' reach for the waiting piece, which alone feels them: higher than they look, so that a long
  // piece that topples as it lands stays on the pad. Thrown pieces pass through them.
  float padLipReach = 0.6f;
  Vec2 spawnPoint{-2.275f, -0.65f};
  // How far a piece standing at the platform's end reaches beyond it.
  float pieceHalfWidth = 0.5f;
  // The share of the screen's width kept clear at either side of the field.
  float sideMargin = 0.05f;
  // Half the view's width that shows the field (the pad's left edge to a piece at the platform's right
  // end, or at its left end) with sideMargin of the width to spare on either side: a view narrower than
  // this, a portrait phone's, grows until it shows it.
  float FieldHalfWidth() const;
};

const PlayFieldLayout& GamePlayField();

struct PlayFieldObjects {
  GameObject& camera;
  GameObject& platform;
  GameObject& pad;
};

// The game scene's physics settings: which layers touch, the solver's iterations, and how soon a settled
// tower sleeps. AddPlayField applies them to its world.
void ApplyGamePhysics(PhysicsSystem& physics);

PlayFieldObjects AddPlayField(World& world);

}  // namespace tt
