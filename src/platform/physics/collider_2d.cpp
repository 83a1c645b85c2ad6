#include "platform/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/body_link.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

namespace {
// Box2D merges points closer than half its linear slop and cannot take pieces without area; pieces
// that small are left out rather than handed over.
constexpr float kWeldDistance = 0.005f;
constexpr float kMinPieceArea = 1e-5f;
}  // namespace

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // OnDestroy has normally cleaned up already. This covers a collider that never got there, without
  // looking at the other components of its object, which may be gone.
  if (PhysicsSystem* s = system()) {
    if (host_)
      for (b2Fixture* f : fixtures_)
        host_->DestroyFixture(f);
    s->Unregister(*this);
  }
}

PhysicsSystem* Collider2D::system() const {
  return Alive(systemLife_) ? system_ : nullptr;
}

void Collider2D::OnEnable() {
  active_ = true;
  if (!system()) {
    PhysicsSystem* s = PhysicsSystem::Of(world());
    if (!s) {
      if (!warnedNoSystem_)
        LogWarning("Physics: '" + gameObject().name() + "' has a collider but no physics system runs");
      warnedNoSystem_ = true;
      return;
    }
    system_ = s;
    systemLife_ = s->life();
    id_ = s->NextColliderId();
    s->Register(*this);
  }
  Rebuild();
}

void Collider2D::OnDisable() {
  active_ = false;
  DropFixtures();
}

void Collider2D::OnDestroy() {
  active_ = false;
  DropFixtures();
  if (PhysicsSystem* s = system()) s->Unregister(*this);
  systemLife_.reset();
}

b2Body* Collider2D::HostBody() {
  if (Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>()) {
    ownBody_.reset();
    return rb->body();  // null until the rigidbody has made its body; it rebuilds its colliders then
  }
  if (!ownBody_)
    ownBody_ = std::make_unique<BodyLink>(*system_, gameObject(), BodySettings{BodyType::Static});
  return ownBody_->body();
}

void Collider2D::Rebuild() {
  DropFixtures();
  if (!Live() || !system()) return;
  b2Body* body = HostBody();
  if (!body) return;
  const Vec3 scale = transform().lossyScale();
  const int layer = CheckedLayer();
  const Rigidbody2D* rb = ownBody_ ? nullptr : gameObject().GetComponent<Rigidbody2D>();
  const int16 group = PhysicsSystem::GroupIndexOf(rb ? rb->weldGroup() : 0);
  const std::vector<Polygon2D>& pieces = LocalPieces();
  std::size_t skipped = 0;
  // Kept from build to build (a piece is built each time one spawns); the main thread's own.
  static thread_local Polygon2D scaled, hull;
  if (hull.capacity() == 0) {
    scaled.reserve(4 * kMaxPieceVertices);
    hull.reserve(8 * kMaxPieceVertices);
  }
  for (const Polygon2D& piece : pieces) {
    scaled.clear();
    for (Vec2 v : piece)
      scaled.push_back({v.x * scale.x, v.y * scale.y});
    ConvexHullInto(scaled, kWeldDistance, hull);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(kMaxPieceVertices) ||
        SignedArea(hull) < kMinPieceArea) {
      ++skipped;
      continue;
    }
    b2Vec2 points[kMaxPieceVertices];
    for (std::size_t i = 0; i < hull.size(); ++i)
      points[i].Set(hull[i].x, hull[i].y);
    b2PolygonShape shape;
    shape.Set(points, static_cast<int32>(hull.size()));
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = density_;
    def.isSensor = isTrigger_;
    def.filter.categoryBits = static_cast<uint16>(layer);  // the layer's number; the system's filter reads it
    def.filter.maskBits = 0xFFFF;
    def.filter.groupIndex = group;  // a welded group: see Rigidbody2D::SetWeldGroup
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body->CreateFixture(&def));
  }
  host_ = body;
  builtLayer_ = layer;
  builtMatrix_ = system_->matrixVersion();
  body->SetAwake(true);
  if (skipped > 0) {
    LogWarning("Physics: " + std::to_string(skipped) + " of " + std::to_string(pieces.size()) +
               " pieces of the collider of '" + gameObject().name() +
               "' have no area or too many corners and were left out");
  }
  if (!ownBody_)
    if (Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>()) rb->FixturesChanged();
}

void Collider2D::DropFixtures() {
  b2Body* host = host_;
  const bool onRigidbody = host && !ownBody_;
  if (host && system()) {
    for (b2Fixture* f : fixtures_)
      host->DestroyFixture(f);
  }
  fixtures_.clear();
  host_ = nullptr;
  ownBody_.reset();
  if (onRigidbody && system())
    if (Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>()) rb->FixturesChanged();
}

int Collider2D::CheckedLayer() {
  const int layer = gameObject().layer();
  if (layer >= 0 && layer < PhysicsSystem::kLayerCount) return layer;
  if (layer != reportedLayer_) {
    reportedLayer_ = layer;
    LogWarning("Physics: '" + gameObject().name() + "' is on layer " + std::to_string(layer) +
               ", outside 0..31; its colliders act as layer 0");
  }
  return 0;
}

void Collider2D::RefreshFilterIfStale() {
  if (fixtures_.empty()) return;
  const int layer = CheckedLayer();
  if (layer == builtLayer_ && builtMatrix_ == system_->matrixVersion()) return;
  for (b2Fixture* f : fixtures_) {
    b2Filter filter = f->GetFilterData();
    filter.categoryBits = static_cast<uint16>(layer);
    f->SetFilterData(filter);  // also has Box2D look at this fixture's pairs again
  }
  // Box2D wakes both bodies of a touching contact that the new filter ends, but not a sleeping body that
  // now overlaps something it should collide with.
  host_->SetAwake(true);
  builtLayer_ = layer;
  builtMatrix_ = system_->matrixVersion();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_)
    f->SetFriction(friction);
  for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next)
    e->contact->ResetFriction();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_)
    f->SetRestitution(bounciness);
  for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next)
    e->contact->ResetRestitution();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  if (fixtures_.empty()) return;
  for (b2Fixture* f : fixtures_)
    f->SetDensity(density);
  host_->ResetMassData();
  if (!ownBody_)
    if (Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>()) rb->FixturesChanged();
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Contacts keep the kind they began with; building again ends them and lets them begin anew.
  if (!fixtures_.empty()) Rebuild();
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  for (const b2Fixture* a : fixtures_) {
    for (const b2Fixture* b : other.fixtures_) {
      if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                        b->GetBody()->GetTransform()))
        return true;
    }
  }
  return false;
}

std::optional<WorldBox> Collider2D::Bounds() const {
  std::optional<WorldBox> box;
  for (const b2Fixture* f : fixtures_) {
    b2AABB aabb;
    f->GetShape()->ComputeAABB(&aabb, f->GetBody()->GetTransform(), 0);
    const Vec2 lo{aabb.lowerBound.x, aabb.lowerBound.y}, hi{aabb.upperBound.x, aabb.upperBound.y};
    if (!box) {
      box = WorldBox{lo, hi};
    } else {
      box->min = {std::min(box->min.x, lo.x), std::min(box->min.y, lo.y)};
      box->max = {std::max(box->max.x, hi.x), std::max(box->max.y, hi.y)};
    }
  }
  return box;
}

void Collider2D::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabled ? Rebuild() : DropFixtures();
}

}  // namespace tt
