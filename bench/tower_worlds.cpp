/*
 * Builds walls of food pieces for physics measurements in three ways and settles each before
 * handing it over. The engine wall and the plain Box2D wall take their layout from the same
 * helpers, so piece i stands at the same spot in both, and both are welded directly. The third
 * drops its pieces one by one and lets the running game components do the joining. Kinds are taken
 * in rotation, and when no kinds are available a builder returns a world holding just the
 * platform.
 */
#include "tower_worlds.h"

#include <algorithm>
#include <optional>

#include "gameplay/collision_rules.h"
#include "gameplay/food_templates.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/platform_check.h"
#include "gameplay/stick_to_assets.h"
#include "gameplay/tower.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/game_play_field.h"

namespace tt::bench {

namespace {
constexpr float kStep = 0.02f;
constexpr float kPitch = 0.9f;      // one piece above the next
constexpr float kColumnGap = 1.4f;  // columns do not touch
constexpr float kPlatformTop = -3.5f;
constexpr int kSettleSteps = 50;
// The platform's friction in both worlds (a collider's default; a bare Box2D fixture's is 0.2).
constexpr float kWallPlatformFriction = 0.4f;

// Columns fill from the bottom up, left to right, and are centred on x = 0. With 12 pieces the
// rounded-up division gives 3 columns and left = -1.4, so piece 7 is in column 1 at level 2, at x
// = 0 and y = -3.5 + 0.5 + 1.8 = -1.2.
Vec2 PlaceOf(int i, int pieces) {
  const int columns = (pieces + kColumnHeight - 1) / kColumnHeight;
  const int column = i / kColumnHeight, level = i % kColumnHeight;
  const float left = -0.5f * kColumnGap * static_cast<float>(columns - 1);
  return {left + kColumnGap * static_cast<float>(column),
          kPlatformTop + 0.5f + kPitch * static_cast<float>(level)};
}

// The 2 added units leave 1.7 of platform beyond the centre of each outer column: 12 pieces give a
// width of 6.2, with the outer centres at -1.4 and 1.4.
float PlatformWidth(int pieces) {
  return kColumnGap * static_cast<float>((pieces + kColumnHeight - 1) / kColumnHeight) + 2;
}
}  // namespace

std::unique_ptr<World> EngineTower(int pieces) {
  auto world = std::make_unique<World>();
  world->AddSystem<PointerSystem>();
  world->AddSystem<PhysicsSystem>();
  const std::vector<Template>& kinds = SharedFoodTemplates();
  GameObject& platform = world->CreateObject("Platform");
  platform.SetTag("Platform");
  platform.transform().localPosition = {0, kPlatformTop - 0.25f, 0};
  platform.AddComponent<BoxCollider2D>(Vec2{PlatformWidth(pieces), 0.5f}).SetFriction(kWallPlatformFriction);
  GameObject* below = nullptr;
  for (int i = 0; i < pieces && !kinds.empty(); ++i) {
    const Vec2 at = PlaceOf(i, pieces);
    GameObject& piece =
        world->Instantiate(kinds[static_cast<std::size_t>(i) % kinds.size()], {at.x, at.y, 0}, 0);
    // What a piece keeps once it is part of the tower.
    Tower::Of(*world).TakeIn(piece);
    piece.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
    piece.SetLayer(PhysicsSystem::kPieceLayer);
    piece.GetComponent<Rigidbody2D>()->SetWeldGroup(i / kColumnHeight + 1);  // a column is one welded group
    // These go before any frame runs, so the welds made below are the ones that hold the column.
    world->RemoveComponent(*piece.GetComponent<MoveByTouch>());
    world->RemoveComponent(*piece.GetComponent<PlatformCheck>());
    world->RemoveComponent(*piece.GetComponent<StickToAssets>());
    // The level test keeps columns apart: at i = 5, below still points to the top of the previous
    // column, and the bottom piece of a column must stay unwelded.
    if (i % kColumnHeight != 0 && below) {
      auto& joint = *piece.GetComponent<FixedJoint2D>();
      joint.Connect(*below->GetComponent<Rigidbody2D>());
      joint.SetEnabled(true);
    }
    below = &piece;
  }
  for (int i = 0; i < kSettleSteps; ++i)
    world->RunFrame(kStep);
  return world;
}

std::unique_ptr<World> GameTower(int pieces) {
  auto world = std::make_unique<World>();
  world->AddSystem<PointerSystem>();
  PhysicsSystem& physics = world->AddSystem<PhysicsSystem>();
  ApplyGamePhysics(physics);
  const std::vector<Template>& kinds = SharedFoodTemplates();
  const int columns = (pieces + kColumnHeight - 1) / kColumnHeight;
  GameObject& platform = world->CreateObject("Platform");
  platform.SetTag("Platform");
  platform.transform().localPosition = {0, kPlatformTop - 0.25f, 0};
  platform.AddComponent<BoxCollider2D>(Vec2{static_cast<float>(columns) + 2, 0.5f}).SetFriction(1.5f);
  std::vector<float> tops(static_cast<std::size_t>(columns), kPlatformTop);
  for (int i = 0; i < pieces && !kinds.empty(); ++i) {
    // Pieces go round the columns, one layer at a time, instead of finishing a column first. With
    // 12 pieces the three columns stand at x = -1, 0 and 1, and piece 7 drops on the middle one.
    const int column = i % columns;
    const float x = static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1);
    GameObject& piece = world->Instantiate(kinds[static_cast<std::size_t>(i) % kinds.size()],
                                           {x, tops[static_cast<std::size_t>(column)] + 0.8f, 0}, 0);
    piece.SetLayer(CollisionLayers::kPiece);  // as a throw leaves it
    // Lands, rests or touches the tower, and joins; a second at most.
    for (int step = 0; step < 50 && piece.CompareTag("Asset"); ++step)
      world->RunFrame(kStep);
    // The top is an estimate, half a unit above the piece's position. Taking the larger value
    // means a piece that slid down cannot lower the height from which the next one drops.
    tops[static_cast<std::size_t>(column)] =
        std::max(tops[static_cast<std::size_t>(column)], piece.transform().position().y + 0.5f);
  }
  for (int i = 0; i < 150; ++i)
    world->RunFrame(kStep);
  return world;
}

std::unique_ptr<b2World> PlainTower(int pieces) {
  auto world = std::make_unique<b2World>(b2Vec2{0, -9.81f});
  b2BodyDef platformDef;
  platformDef.position = {0, kPlatformTop - 0.25f};
  b2Body* platform = world->CreateBody(&platformDef);
  b2PolygonShape platformShape;
  platformShape.SetAsBox(PlatformWidth(pieces) / 2, 0.25f);
  b2FixtureDef platformFixture;
  platformFixture.shape = &platformShape;
  platformFixture.friction = kWallPlatformFriction;
  platform->CreateFixture(&platformFixture);

  // Loaded on the first call and shared by later ones; a failed load is kept too, and then the
  // loop below adds no pieces.
  static const std::optional<FoodCatalogue> catalogue =
      FoodCatalogue::Load(FoodCatalogue::DefaultAssetDir(), nullptr);
  const FoodTuning& tuning = GameFoodTuning();
  b2Body* below = nullptr;
  for (int i = 0; i < pieces && catalogue && catalogue->Count() > 0; ++i) {
    const Vec2 at = PlaceOf(i, pieces);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {at.x, at.y};
    def.allowSleep = false;
    def.angularDamping = tuning.angularDamping;
    def.linearDamping = tuning.linearDamping;
    b2Body* body = world->CreateBody(&def);
    // The same convex pieces, at the same scale, as the kind's template.
    for (const auto& polygon : catalogue->Kind(i % catalogue->Count()).convexPieces) {
      b2Vec2 points[b2_maxPolygonVertices];
      // The cap keeps the copy within the fixed array; a polygon left with fewer than three points
      // encloses no area and is skipped before Set.
      const int n = static_cast<int>(std::min<std::size_t>(polygon.size(), b2_maxPolygonVertices));
      for (int k = 0; k < n; ++k) {
        const Vec2 p = polygon[static_cast<std::size_t>(k)] * tuning.size;
        points[k] = {p.x, p.y};
      }
      b2PolygonShape shape;
      if (n < 3) continue;
      shape.Set(points, n);
      b2FixtureDef fixture;
      fixture.shape = &shape;
      // Density matters here just for the centre of mass and the proportions of the inertia, since
      // the total mass is replaced below.
      fixture.density = 1;
      fixture.friction = tuning.friction;
      fixture.restitution = tuning.bounciness;
      // Box2D never collides fixtures that share a negative group. Adding 1 before negating gives
      // the first column -1, because group 0 would mean no group at all.
      fixture.filter.groupIndex = static_cast<int16>(-(i / kColumnHeight + 1));
      body->CreateFixture(&fixture);
    }
    b2MassData mass;
    body->GetMassData(&mass);
    const float ratio = mass.mass > 0 ? tuning.mass / mass.mass : 1;
    // Box2D states inertia about the body's origin, so it is moved to the centre of mass, scaled
    // with the mass, and moved back. With mass 2, inertia 1, a centre 0.5 away and a tuned mass of
    // 1, that is (1 - 0.5) * 0.5 + 0.25 = 0.5.
    mass.I = (mass.I - mass.mass * b2Dot(mass.center, mass.center)) * ratio +
             tuning.mass * b2Dot(mass.center, mass.center);
    mass.mass = tuning.mass;
    // Must follow the last CreateFixture, which recomputes the mass from the densities and would
    // undo this.
    body->SetMassData(&mass);
    if (i % kColumnHeight != 0 && below) {
      b2WeldJointDef weld;
      // The weld records the two bodies' current relative pose, so both must already stand in
      // their places.
      weld.Initialize(body, below, body->GetWorldCenter());
      world->CreateJoint(&weld);
    }
    below = body;
  }
  for (int i = 0; i < kSettleSteps; ++i)
    StepPlain(*world);
  return world;
}

void StepPlain(b2World& world) {
  // Eight velocity and three position iterations; changing them alters both the cost of a step and
  // the stiffness of the welds.
  world.Step(kStep, 8, 3);
}

}  // namespace tt::bench
