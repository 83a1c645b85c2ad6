#include "scenes/game_play_field.h"

#include <algorithm>

#include "gameplay/collision_rules.h"
#include "gameplay/spawn_pad.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/camera_control.h"

namespace tt {

namespace {
constexpr float kPlatformFriction = 1.5f;  // with the pieces' 1.5: a landing piece stops short
// A tower holds together by its welds alone (a welded group does not collide with itself), so it stands
// only as stiff as the solver makes its chain of welds: with Box2D's usual 8 and 3 iterations a tall
// tower bends over like a rope; with these it stands, sways when hit and topples when it leans too far.
// Contacts are few, so the iterations cost little.
constexpr int kVelocityIterations = 100;
constexpr int kPositionIterations = 30;
// A tower that has kept still this long sleeps (its welds leave a tremble that Box2D's own rule reads as
// motion), until a piece hits it.
constexpr float kTowerSettleSeconds = 0.5f;

Polygon2D Box(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}
}  // namespace

float PlayFieldLayout::FieldHalfWidth() const {
  const float platformLeft = platformCentre.x - platformSize.x / 2 - pieceHalfWidth;
  const float left = std::min(padCentre.x - padSize.x / 2, platformLeft);
  const float right = platformCentre.x + platformSize.x / 2 + pieceHalfWidth;
  // The margin is a share of the whole width, that is of twice the half width.
  return std::max(camera.x - left, right - camera.x) / (1 - 2 * sideMargin);
}

void ApplyGamePhysics(PhysicsSystem& physics) {
  ApplyCollisionRules(physics);
  physics.SetIterations(kVelocityIterations, kPositionIterations);
  physics.SetWeldGroupSettleSeconds(kTowerSettleSeconds);
}

const PlayFieldLayout& GamePlayField() {
  static const PlayFieldLayout layout;
  return layout;
}

PlayFieldObjects AddPlayField(World& world) {
  const PlayFieldLayout& field = GamePlayField();
  if (PhysicsSystem* physics = PhysicsSystem::Of(world)) ApplyGamePhysics(*physics);

  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = field.cameraStart;  // CameraControl slides it to field.camera
  Camera& view = camera.AddComponent<Camera>();
  view.orthographicSize = field.cameraSize;
  view.minHalfWidth = field.FieldHalfWidth();  // the pad and the platform stay in view on any phone
  camera.AddComponent<CameraControl>();        // zooms out as the tower grows

  GameObject& platform = world.CreateObject("Platform");
  platform.SetTag("Platform");
  platform.transform().localPosition = field.platformCentre;
  platform.AddComponent<Rigidbody2D>(BodyType::Static);  // a body for the feet's welds
  platform.AddComponent<BoxCollider2D>(field.platformSize).SetFriction(kPlatformFriction);
  SpriteRenderer& platformLook = platform.AddComponent<SpriteRenderer>();
  platformLook.size = field.platformSize;
  platformLook.cornerRadius = 0.12f;
  platformLook.color = Color::FromBytes(120, 92, 70);

  // Untagged: a piece resting here is live, not part of the tower. A flat tray with two low lips, each
  // on a layer of its own (see collision_rules.h).
  GameObject& pad = world.CreateObject("Spawn Pad");
  pad.SetLayer(CollisionLayers::kPad);
  pad.transform().localPosition = field.padCentre;
  const float w = field.padSize.x / 2, h = field.padSize.y / 2;
  const Vec2 lip = field.padLip;
  pad.AddComponent<BoxCollider2D>(field.padSize).SetFriction(kPlatformFriction);
  SpawnPad& padRules = pad.AddComponent<SpawnPad>();
  GameObject& lips = world.CreateObject("Spawn Pad Lips");
  lips.SetLayer(CollisionLayers::kPadLip);
  lips.SetParent(&pad);
  PolygonCollider2D& lipShape = lips.AddComponent<PolygonCollider2D>(std::vector<Polygon2D>{
      Box(-w, h, -w + lip.x, h + field.padLipReach),
      Box(w - lip.x, h, w, h + field.padLipReach),
  });
  lipShape.SetFriction(kPlatformFriction);
  padRules.lips = lipShape;
  SpriteRenderer& padLook = pad.AddComponent<SpriteRenderer>();
  padLook.size = field.padSize;
  padLook.cornerRadius = 0.08f;
  padLook.color = Color::FromBytes(170, 150, 130);

  GameObject& spawn = world.CreateObject("Spawn Point");
  spawn.SetTag("SpawnPoint");
  spawn.transform().localPosition = field.spawnPoint;
  return {camera, platform, pad};
}

}  // namespace tt
