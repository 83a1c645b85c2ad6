#pragma once
// The physics layer: one Box2D world per engine World, stepped on every physics step.
//
//   world.AddSystem<PhysicsSystem>();               // gravity (0, -9.81)
//   object.AddComponent<Rigidbody2D>();             // a dynamic body at the object's place
//   object.AddComponent<BoxCollider2D>().size = {1, 1};
//
// Each step: transforms moved by code teleport their bodies, layer changes reach the fixtures, Box2D
// steps, bodies write their place back into their objects' transforms (x, y and rotation; z is kept),
// and then the contacts collected during the step are delivered to the components of both objects.
// Nothing of the game runs inside a Box2D callback: the callbacks only take notes.
//
// Layers: an object's layer() (0..31) decides what its colliders touch, through a collision matrix in
// which every pair of layers collides until SetLayersCollide says otherwise.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/physics/contact_book.h"

class b2World;

namespace tt {

class BodyLink;
class Collider2D;
class FixedJoint2D;

class PhysicsSystem : public System {
 public:
  static constexpr int kLayerCount = 32;
  // Thrown pieces and tower pieces.
  static constexpr int kPieceLayer = 9;

  explicit PhysicsSystem(Vec2 gravity = {0.0f, -9.81f});
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;
  ~PhysicsSystem() override;

  void FixedStep(World& world, double dt) override;

  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  void SetIterations(int velocityIterations, int positionIterations);

  // Symmetric; a layer outside 0..31 is logged and ignored.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  // The Box2D world underneath, for benchmarks that compare the engine with plain Box2D code. Game code
  // goes through the components instead.
  b2World& box2d() { return *world_; }
  int BodyCount() const;
  int JointCount() const;
  // Collider pairs touching now (solid or trigger), as the contact calls see them.
  std::size_t TouchingPairCount() const { return contacts_.TouchingCount(); }
  std::int64_t steps() const { return steps_; }

  // The physics system of `world`, or nullptr when it has none.
  static PhysicsSystem* Of(const World& world) { return world.GetSystem<PhysicsSystem>(); }

 private:
  friend class BodyLink;
  friend class Collider2D;
  friend class FixedJoint2D;
  struct Callbacks;

  LifeRef life() const { return lifetime_.Ref(); }
  std::uint32_t matrixVersion() const { return matrixVersion_; }
  ContactBook& contacts() { return contacts_; }

  void Register(BodyLink& body);
  void Unregister(BodyLink& body);
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Register(FixedJoint2D& joint);
  void Unregister(FixedJoint2D& joint);
  std::uint64_t NextColliderId() { return ++lastColliderId_; }

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Callbacks> callbacks_;
  ContactBook contacts_;
  std::array<std::uint32_t, kLayerCount> masks_;
  std::uint32_t matrixVersion_ = 0;
  std::vector<BodyLink*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<FixedJoint2D*> joints_;
  std::uint64_t lastColliderId_ = 0;
  std::int64_t steps_ = 0;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  Lifetime lifetime_;
};

}  // namespace tt
