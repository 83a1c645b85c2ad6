#pragma once
// A small world for the gameplay tests: physics, the pointer, and the main camera of the game scene
// (at (0, 0, -10), size 5, on the default 540 x 960 screen), plus a box-shaped piece built like a food
// template. One frame is one physics step unless a test runs frames of its own length.
#include <string>

#include "core/thrown_food_tracker.h"
#include "gameplay/asset_spawner.h"
#include "gameplay/food_type_index.h"
#include "gameplay/input_control.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/out_of_bounds.h"
#include "gameplay/platform_check.h"
#include "gameplay/stick_to_assets.h"
#include "gameplay/tower.h"
#include "menus/in_game_settings.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/shared_state.h"
#include "tutorial/tutorial_control.h"

namespace tt::testing {

inline void ResetGameplayState() {
  ResetSharedState();
}

class GameplayWorld {
 public:
  static constexpr double kStep = 0.02;

  GameplayWorld() {
    world.AddSystem<PointerSystem>();
    physics = &world.AddSystem<PhysicsSystem>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().orthographicSize = 5;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      world.RunFrame(kStep);
  }
  // Runs frames until `done` holds or `seconds` have passed; true when it held.
  template <class Done>
  bool StepUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  GameObject& StaticBox(const std::string& name, const std::string& tag, Vec2 at, Vec2 size) {
    GameObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.transform().localPosition = at;
    o.AddComponent<BoxCollider2D>(size).SetFriction(0.9f);
    return o;
  }

  // A live piece: what a food template builds, with a 0.8 x 0.8 box for its outline.
  static GameObject& BuildPiece(World& w, int foodIndex = 0) {
    GameObject& piece = w.CreateObject("Piece");
    piece.SetTag("Asset");
    piece.AddComponent<Rigidbody2D>().SetMass(1);
    piece.AddComponent<BoxCollider2D>(Vec2{0.8f, 0.8f}).SetFriction(0.9f);
    piece.AddComponent<FixedJoint2D>();
    piece.AddComponent<MoveByTouch>(10.0f, 20.0f);
    piece.AddComponent<FoodTypeIndex>(foodIndex);
    piece.AddComponent<OutOfBounds>();
    piece.AddComponent<StickToAssets>();
    piece.AddComponent<PlatformCheck>();
    return piece;
  }
  GameObject& Piece(Vec2 at, int foodIndex = 0) {
    GameObject& piece = world.Instantiate(PieceTemplate(foodIndex), {at.x, at.y, 0}, 0);
    return piece;
  }
  static Template PieceTemplate(int foodIndex = 0) {
    return {"piece", [foodIndex](World& w) -> GameObject& { return BuildPiece(w, foodIndex); }};
  }

  // The world's tower: its live piece, its pieces and the throwing cycle's flags.
  Tower& tower() { return Tower::Of(world); }

  World world;
  PhysicsSystem* physics = nullptr;
};

}  // namespace tt::testing
