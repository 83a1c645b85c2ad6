#include "platform/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/body_link.h"
#include "platform/physics/box2d_room.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/fixed_joint_2d.h"

namespace tt {

namespace {

constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < PhysicsSystem::kLayerCount;
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Box2D's callbacks. They run inside Box2D's own calls and only take notes; the game hears of contacts
// after the step has returned.
struct PhysicsSystem::Callbacks : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Callbacks(PhysicsSystem& s) : system(s) {}

  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;  // a fixture made by plain Box2D code (benchmarks)
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    system.contacts_.Begin(Side(*a), Side(*b), trigger, system.steps_);
  }

  void EndContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a && b) system.contacts_.End(a->contactId(), b->contactId());
  }

  // Fixtures carry their object's layer number in categoryBits and their body's weld group as a negative
  // groupIndex; the collision matrix and the groups decide.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (!ColliderOf(a) || !ColliderOf(b)) return b2ContactFilter::ShouldCollide(a, b);
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    return system.ShouldTouch(fa.categoryBits, -fa.groupIndex, fb.categoryBits, -fb.groupIndex);
  }

  void SayGoodbye(b2Joint* joint) override {
    if (auto* owner = reinterpret_cast<FixedJoint2D*>(joint->GetUserData().pointer))
      owner->JointDestroyedWithBody();
  }
  void SayGoodbye(b2Fixture*) override {}

  static ContactSide Side(const Collider2D& c) {
    return {c.contactId(), &c.gameObject(), c.gameObject().life()};
  }

  PhysicsSystem& system;
};

PhysicsSystem::PhysicsSystem(Vec2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      callbacks_(std::make_unique<Callbacks>(*this)) {
  KeepRoomInBox2d(*world_, kPiecesWithRoom);
  masks_.fill(kAllLayers);
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  // Sized once for a tall tower, so registering a new piece never grows the lists mid-game.
  places_.reserve(1024);
  colliders_.reserve(1024);
  joints_.reserve(1024);
  breakable_.reserve(1024);
  settledByGroup_.reserve(1024);
  springLoad_.reserve(1024);
  springAbove_.reserve(1024);
}

PhysicsSystem::~PhysicsSystem() {
  // Components still holding bodies see the system's life end and leave Box2D alone.
  lifetime_.End();
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsSystem::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
  world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsSystem::SetIterations(int velocityIterations, int positionIterations) {
  velocityIterations_ = std::max(1, velocityIterations);
  positionIterations_ = std::max(1, positionIterations);
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    LogWarning("Physics: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " cannot be set to collide or not; layers are 0..31");
    return;
  }
  const std::uint32_t before = masks_[a];
  if (collide) {
    masks_[a] |= 1u << b;
    masks_[b] |= 1u << a;
  } else {
    masks_[a] &= ~(1u << b);
    masks_[b] &= ~(1u << a);
  }
  if (masks_[a] != before) ++matrixVersion_;  // every collider refilters before the next step
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (masks_[a] >> b) & 1u;
}

int PhysicsSystem::NewWeldGroup() {
  lastWeldGroup_ = lastWeldGroup_ >= kMaxWeldGroup ? 1 : lastWeldGroup_ + 1;
  return lastWeldGroup_;
}

void PhysicsSystem::SetLayerIgnoresWeldGroups(int layer, bool ignores) {
  if (!ValidLayer(layer)) {
    LogWarning("Physics: layer " + std::to_string(layer) + " cannot ignore weld groups; layers are 0..31");
    return;
  }
  const std::uint32_t before = groupBlindLayers_;
  if (ignores) {
    groupBlindLayers_ |= 1u << layer;
  } else {
    groupBlindLayers_ &= ~(1u << layer);
  }
  if (groupBlindLayers_ != before) ++matrixVersion_;
}

bool PhysicsSystem::LayerIgnoresWeldGroups(int layer) const {
  return ValidLayer(layer) && ((groupBlindLayers_ >> layer) & 1u);
}

bool PhysicsSystem::ShouldTouch(int layerA, int groupA, int layerB, int groupB) const {
  if (groupA != 0 && groupA == groupB) return false;  // one welded group is one body
  if (!LayersCollide(layerA, layerB)) return false;
  if (groupB != 0 && LayerIgnoresWeldGroups(layerA)) return false;
  if (groupA != 0 && LayerIgnoresWeldGroups(layerB)) return false;
  return true;
}

int PhysicsSystem::BodyCount() const {
  return world_->GetBodyCount();
}
int PhysicsSystem::JointCount() const {
  return world_->GetJointCount();
}

void PhysicsSystem::FixedStep(World& world, double dt) {
  ++steps_;
  // Each pass below looks only at what can have changed since the last step: a tall tower's pieces are
  // walked twice a step (their places in and out), not once for each thing they are made of.
  looks_ = {};
  for (BodyPlace& b : places_)
    b.PushIfMoved();
  if (world.layerChanges() != layerChangesSeen_ || matrixVersion_ != matrixSeen_) {
    layerChangesSeen_ = world.layerChanges();
    matrixSeen_ = matrixVersion_;
    looks_.colliders = colliders_.size();
    for (Collider2D* c : colliders_)
      c->RefreshFilterIfStale();
  }
  if (jointsWaiting_) {
    looks_.waitingJoints = joints_.size();
    HoldWaitingJoints();
  }
  if (springsStale_) RetuneSprings();
  world_->Step(static_cast<float>(dt), velocityIterations_, positionIterations_);
  looks_.breakableJoints = breakable_.size();
  BreakOverloadedJoints(static_cast<float>(1 / dt));
  for (BodyPlace& b : places_) {
    b.Pull();
    b.Settle(static_cast<float>(dt));
  }
  SettleWeldGroups(static_cast<float>(dt));
  looks_.stayPairs = contacts_.Deliver(steps_, world.hookChanges(), world.objectsDestroyed());
}

void PhysicsSystem::HoldWaitingJoints() {
  jointsWaiting_ = false;
  for (FixedJoint2D* j : joints_) {
    j->HoldIfReady();
    if (j->Waiting()) jointsWaiting_ = true;  // still waits: looked at again before the next step
  }
}

void PhysicsSystem::BreakOverloadedJoints(float inverseDt) {
  for (FixedJoint2D* j : breakable_)
    if (j->joint_ && std::abs(j->joint_->GetReactionTorque(inverseDt)) > j->breakTorque_)
      j->SetEnabled(false);  // lets go of the Box2D joint; the lists of joints stay as they are
}

void PhysicsSystem::SetBreakable(FixedJoint2D& joint, bool breakable) {
  if (joint.breakable_ == breakable) return;
  joint.breakable_ = breakable;
  if (!breakable) {
    EraseOne(breakable_, &joint);
    return;
  }
  const auto at = std::lower_bound(breakable_.begin(), breakable_.end(), joint.order_,
                                   [](const FixedJoint2D* j, std::uint64_t order) { return j->order_ < order; });
  breakable_.insert(at, &joint);
}

void PhysicsSystem::RetuneSprings() {
  springsStale_ = false;
  // Which bodies are welded onto which: (body B, body A) of every holding weld, its owner being body A.
  std::vector<std::pair<b2Body*, b2Body*>>& above = springAbove_;
  above.clear();
  for (const FixedJoint2D* j : joints_)
    if (j->IsHolding()) above.emplace_back(j->joint_->GetBodyB(), j->joint_->GetBodyA());
  std::sort(above.begin(), above.end());
  for (FixedJoint2D* j : joints_) {
    if (!j->IsHolding()) continue;
    auto* weld = static_cast<b2WeldJoint*>(j->joint_);
    if (!(j->frequencyHz > 0)) {  // stiff, or made stiff again after it was a spring
      weld->SetStiffness(0);
      weld->SetDamping(0);
      continue;
    }
    // The load: the owner and whatever is welded onto it, and onto those (a body held twice counts once).
    std::vector<b2Body*>& load = springLoad_;
    load.assign(1, weld->GetBodyA());
    for (std::size_t next = 0; next < load.size(); ++next) {
      auto it = std::lower_bound(above.begin(), above.end(), std::pair<b2Body*, b2Body*>{load[next], nullptr});
      for (; it != above.end() && it->first == load[next]; ++it)
        if (std::find(load.begin(), load.end(), it->second) == load.end()) load.push_back(it->second);
    }
    // Its moment of inertia about the anchor: each body's own about its centre, moved to the anchor.
    const b2Vec2 anchor = weld->GetAnchorA();
    float inertia = 0;
    for (const b2Body* b : load)
      inertia += b->GetInertia() - b->GetMass() * b->GetLocalCenter().LengthSquared() +
                 b->GetMass() * (b->GetWorldCenter() - anchor).LengthSquared();
    const float omega = 2 * b2_pi * j->frequencyHz;
    weld->SetStiffness(inertia * omega * omega);
    weld->SetDamping(2 * j->dampingRatio * inertia * omega);
  }
}

void PhysicsSystem::SettleWeldGroups(float dt) {
  if (groupSettleSeconds_ <= 0) return;
  // A group is settled when none of its awake bodies has moved for the settle time.
  // By group number (NewWeldGroup gives 1 and up), kept from step to step so that a step allocates
  // nothing: -1 no awake body seen, 1 settled so far, 0 not.
  std::vector<signed char>& settled = settledByGroup_;
  std::fill(settled.begin(), settled.end(), static_cast<signed char>(-1));
  for (const BodyPlace& place : places_) {
    BodyLink* b = place.link;
    if (b->weldGroup() <= 0 || !b->body()) continue;
    const float still = b->TrackStillness(dt);
    if (!b->body()->IsAwake()) continue;
    const auto g = static_cast<std::size_t>(b->weldGroup());
    if (g >= settled.size()) settled.resize(g + 1, -1);
    settled[g] = (settled[g] != 0 && still >= groupSettleSeconds_) ? 1 : 0;
  }
  // Box2D wakes a sleeping body that touches an awake one, and a woken group counts its stillness
  // afresh: two touching groups that settle at different times would wake each other in turn for ever.
  // So a group sleeps only with everything it touches: a settled group touching an awake body that is
  // not settled stays awake, and so on through the groups it touches. One look at each body's contacts
  // notes which settled groups lean on which, then the groups that cannot sleep pass it on along those
  // notes (a walk, rather than passes over every body until nothing changes, which took as many passes
  // as there were groups in a row).
  std::vector<std::pair<int, int>>& leansOn = groupLeansOn_;  // (their group, my group)
  std::vector<int>& awake = groupsStayingAwake_;
  leansOn.clear();
  awake.clear();
  for (const BodyPlace& place : places_) {
    BodyLink* b = place.link;
    if (b->weldGroup() <= 0 || !b->body() || !b->body()->IsAwake()) continue;
    const int mine = b->weldGroup();
    if (settled[static_cast<std::size_t>(mine)] != 1) continue;
    for (const b2ContactEdge* e = b->body()->GetContactList(); e; e = e->next) {
      const b2Contact& c = *e->contact;
      if (!c.IsTouching() || !c.IsEnabled() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor())
        continue;
      if (e->other->GetType() != b2_dynamicBody || !e->other->IsAwake()) continue;
      const b2Fixture* theirs = c.GetFixtureA()->GetBody() == e->other ? c.GetFixtureA() : c.GetFixtureB();
      const int group = -theirs->GetFilterData().groupIndex;
      if (group > 0 && static_cast<std::size_t>(group) < settled.size() && settled[group] == 1) {
        leansOn.emplace_back(group, mine);
      } else if (settled[static_cast<std::size_t>(mine)] == 1) {
        settled[static_cast<std::size_t>(mine)] = 0;  // touches an awake body that is not settled
        awake.push_back(mine);
      }
    }
  }
  std::sort(leansOn.begin(), leansOn.end());
  while (!awake.empty()) {
    const int fallen = awake.back();
    awake.pop_back();
    auto it = std::lower_bound(leansOn.begin(), leansOn.end(), std::pair<int, int>{fallen, 0});
    for (; it != leansOn.end() && it->first == fallen; ++it) {
      signed char& theirs = settled[static_cast<std::size_t>(it->second)];
      if (theirs != 1) continue;
      theirs = 0;
      awake.push_back(it->second);
    }
  }
  for (const BodyPlace& place : places_) {
    BodyLink* b = place.link;
    if (b->weldGroup() <= 0 || !b->body() || !b->body()->IsAwake()) continue;
    if (settled[static_cast<std::size_t>(b->weldGroup())] == 1) b->Sleep();
  }
}

void PhysicsSystem::Register(BodyLink& body, const BodyPlace& place) {
  body.slot_ = places_.size();
  places_.push_back(place);
}
void PhysicsSystem::Unregister(BodyLink& body) {
  places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(body.slot_));
  for (std::size_t i = body.slot_; i < places_.size(); ++i)
    places_[i].link->slot_ = i;
}
void PhysicsSystem::Register(Collider2D& collider) {
  colliders_.push_back(&collider);
}
void PhysicsSystem::Unregister(Collider2D& collider) {
  EraseOne(colliders_, &collider);
}
void PhysicsSystem::Register(FixedJoint2D& joint) {
  joint.order_ = ++lastJointOrder_;
  joints_.push_back(&joint);
}
void PhysicsSystem::Unregister(FixedJoint2D& joint) {
  EraseOne(joints_, &joint);
  SetBreakable(joint, false);
}

}  // namespace tt
