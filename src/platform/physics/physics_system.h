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
//
// Weld groups: bodies fastened to each other into one rigid group share a group number
// (Rigidbody2D::SetWeldGroup) and never collide with each other, so the solver treats the group as the
// one body it is. A layer can also be made blind to every grouped body (SetLayerIgnoresWeldGroups): its
// colliders let welded groups pass while they still hold single bodies.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/physics/body_link.h"
#include "platform/physics/contact_book.h"

class b2World;
class b2Body;

namespace tt {

class Collider2D;
class FixedJoint2D;

class PhysicsSystem : public System {
 public:
  static constexpr int kLayerCount = 32;
  // The pieces (a body, a fixture, a weld) whose memory Box2D holds from the start.
  static constexpr int kPiecesWithRoom = 64;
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

  // The largest weld group number; Box2D's filter holds it as a 16-bit negative group index.
  static constexpr int kMaxWeldGroup = 32767;
  // A group number not handed out before in this world, 1..kMaxWeldGroup. After kMaxWeldGroup groups
  // the numbers start again from 1: by then the first groups' pieces are long gone.
  int NewWeldGroup();
  // A weld group all of whose awake bodies have kept still (in place, whatever their velocities say) for
  // this long is put to sleep together; a touch wakes it as usual. 0 leaves groups to Box2D's own rule.
  void SetWeldGroupSettleSeconds(float seconds) { groupSettleSeconds_ = seconds; }
  // Colliders on `layer` never touch a body that belongs to a weld group.
  void SetLayerIgnoresWeldGroups(int layer, bool ignores);
  bool LayerIgnoresWeldGroups(int layer) const;
  // Whether two colliders touch: different groups (or none), layers that collide, and neither on a layer
  // blind to the other's group. Groups are weld group numbers, 0 for none.
  bool ShouldTouch(int layerA, int groupA, int layerB, int groupB) const;
  // The Box2D group index of a weld group: negative, so that Box2D's own rule agrees with ShouldTouch.
  static std::int16_t GroupIndexOf(int group) { return static_cast<std::int16_t>(-group); }

  // The Box2D world underneath, for benchmarks that compare the engine with plain Box2D code. Game code
  // goes through the components instead.
  b2World& box2d() { return *world_; }
  int BodyCount() const;
  int JointCount() const;
  // Collider pairs touching now (solid or trigger), as the contact calls see them.
  std::size_t TouchingPairCount() const { return contacts_.TouchingCount(); }
  std::int64_t steps() const { return steps_; }

  // What the last step looked at besides the bodies (whose places go in and out on every step): the
  // colliders whose filters it checked, the welds it tried to fasten, the welds it checked for breaking
  // and the touching pairs it checked for stay calls. A standing tower whose welds all hold and whose
  // pieces hear no stays costs none of these.
  struct StepLooks {
    std::size_t colliders = 0, waitingJoints = 0, breakableJoints = 0, stayPairs = 0;
  };
  const StepLooks& lastStepLooks() const { return looks_; }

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

  void Register(BodyLink& body, const BodyPlace& place);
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
  std::uint32_t groupBlindLayers_ = 0;
  int lastWeldGroup_ = 0;
  float groupSettleSeconds_ = 0;
  std::vector<signed char> settledByGroup_;
  std::vector<std::pair<int, int>> groupLeansOn_;
  std::vector<int> groupsStayingAwake_;
  void SettleWeldGroups(float dt);
  // Before a step: the switched-on welds that do not hold yet fasten once both bodies are there.
  void HoldWaitingJoints();
  // After a step: a weld whose torque passed its breaking torque lets go.
  void BreakOverloadedJoints(float inverseDt);
  // A weld joins or leaves the list of those that can let go, which keeps the order they joined in.
  void SetBreakable(FixedJoint2D& joint, bool breakable);
  // Sets every sprung weld's stiffness from its load (see FixedJoint2D), once a weld has been added.
  void RetuneSprings();
  bool springsStale_ = false;
  std::vector<b2Body*> springLoad_;
  std::vector<std::pair<b2Body*, b2Body*>> springAbove_;
  std::uint32_t matrixVersion_ = 0;
  std::vector<BodyPlace> places_;  // one per body, in the order they came (BodyLink::slot_)
  std::vector<Collider2D*> colliders_;
  std::vector<FixedJoint2D*> joints_;
  std::vector<FixedJoint2D*> breakable_;  // the welds with a breaking torque, in the order they joined
  std::uint64_t lastJointOrder_ = 0;
  // Some switched-on weld may not hold yet (it waits for a body): the welds are looked at before the next
  // step. A tower whose welds all hold costs no walk over them.
  bool jointsWaiting_ = false;
  // A collider's filter can go stale only when an object's layer or the collision matrix changes.
  std::uint64_t layerChangesSeen_ = ~std::uint64_t{0};
  std::uint32_t matrixSeen_ = 0;
  std::uint64_t lastColliderId_ = 0;
  std::int64_t steps_ = 0;
  StepLooks looks_;
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  Lifetime lifetime_;
};

}  // namespace tt
