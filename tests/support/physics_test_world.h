#pragma once
// A small world with the physics system for the physics tests: one frame is exactly one physics step.
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt::testing {

class PhysicsTestWorld {
 public:
  static constexpr double kStep = 0.02;

  PhysicsTestWorld() : physics(world.AddSystem<PhysicsSystem>()) {}

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i)
      world.RunFrame(kStep);
  }

  // A 1 x 1 (or `size`) box with a dynamic body.
  GameObject& DynamicBox(const std::string& name, Vec2 at, Vec2 size = {1, 1}) {
    GameObject& o = world.CreateObject(name);
    o.transform().localPosition = at;
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(size);
    return o;
  }

  // A box with a collider only, which makes it a static body.
  GameObject& StaticBox(const std::string& name, Vec2 at, Vec2 size) {
    GameObject& o = world.CreateObject(name);
    o.transform().localPosition = at;
    o.AddComponent<BoxCollider2D>(size);
    return o;
  }

  // Ground whose top is at y = 0.
  GameObject& Ground(const std::string& name = "ground") { return StaticBox(name, {0, -0.5f}, {20, 1}); }

  World world;
  PhysicsSystem& physics;
};

// Writes every contact call its object receives as "<object> <call> <other>" into a shared journal.
class ContactJournal : public Component {
 public:
  explicit ContactJournal(std::vector<std::string>& journal) : journal_(journal) {}

  void OnCollisionEnter(GameObject& other) override { Note("enter", other); }
  void OnCollisionStay(GameObject& other) override { Note("stay", other); }
  void OnCollisionExit(GameObject& other) override { Note("exit", other); }
  void OnTriggerEnter(GameObject& other) override { Note("trigger-enter", other); }
  void OnTriggerExit(GameObject& other) override { Note("trigger-exit", other); }

 private:
  void Note(const char* what, GameObject& other) {
    journal_.push_back(gameObject().name() + " " + what + " " + other.name());
  }
  std::vector<std::string>& journal_;
};

}  // namespace tt::testing
