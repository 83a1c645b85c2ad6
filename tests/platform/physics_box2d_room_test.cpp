// The room kept in Box2D at start-up must leave nothing behind: a world that held the warm-up's bodies,
// fixtures and welds simulates a tower bit for bit as a world that never did.
#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box2d_room.h"

namespace tt {
namespace {

// A ground, two welded columns leaning on each other and pieces dropped onto them, stepped as the game
// steps (60 Hz, 100 velocity and 30 position iterations). Returns every body's place and angle, bits
// and all, after each simulated second.
std::vector<std::uint32_t> Simulate(int keptPieces) {
  b2World world({0.0f, -9.81f});
  KeepRoomInBox2d(world, keptPieces);
  EXPECT_EQ(world.GetBodyCount(), 0);
  EXPECT_EQ(world.GetJointCount(), 0);

  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape groundBox;
  groundBox.SetAsBox(20.0f, 0.5f);
  ground->CreateFixture(&groundBox, 0.0f);

  b2PolygonShape piece;
  piece.SetAsBox(0.5f, 0.4f);
  std::vector<b2Body*> bodies;
  const auto add = [&](float x, float y, float angle) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angle = angle;
    bodies.push_back(world.CreateBody(&def));
    b2FixtureDef fixture;
    fixture.shape = &piece;
    fixture.density = 1.0f;
    fixture.friction = 1.5f;
    bodies.back()->CreateFixture(&fixture);
    return bodies.back();
  };
  for (int column = 0; column < 2; ++column) {
    b2Body* below = nullptr;
    for (int level = 0; level < 6; ++level) {
      b2Body* body = add(static_cast<float>(column) * 1.02f, 0.9f + static_cast<float>(level) * 0.81f,
                         0.02f * static_cast<float>(level - column));
      if (below) {
        b2WeldJointDef weld;
        weld.Initialize(below, body, body->GetWorldCenter());
        world.CreateJoint(&weld);
      }
      below = body;
    }
  }
  std::vector<std::uint32_t> out;
  for (int step = 1; step <= 600; ++step) {
    if (step % 40 == 0) add(-0.3f + 0.01f * static_cast<float>(step % 70), 8.0f, 0.1f);
    world.Step(1.0f / 60.0f, 100, 30);
    if (step % 60 != 0) continue;
    for (const b2Body* body : bodies) {
      out.push_back(std::bit_cast<std::uint32_t>(body->GetPosition().x));
      out.push_back(std::bit_cast<std::uint32_t>(body->GetPosition().y));
      out.push_back(std::bit_cast<std::uint32_t>(body->GetAngle()));
    }
  }
  return out;
}

TEST(Box2dRoom, AWorldThatKeptRoomSimulatesAsAFreshOne) {
  const std::vector<std::uint32_t> fresh = Simulate(0);
  ASSERT_FALSE(fresh.empty());
  for (const int pieces : {1, 64, 300})
    EXPECT_EQ(Simulate(pieces), fresh) << pieces << " pieces kept";
}

}  // namespace
}  // namespace tt
