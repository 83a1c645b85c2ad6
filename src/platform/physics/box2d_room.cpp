/*
 * Builds a chain of welded boxes and tears it down again, so that only the memory Box2D took for
 * it stays behind.
 */
#include "platform/physics/box2d_room.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace tt {

void KeepRoomInBox2d(b2World& world, int pieces) {
  if (pieces <= 0) return;
  const auto n = static_cast<std::size_t>(pieces);
  std::vector<b2Body*> bodies;  // one more than the welds: a chain
  bodies.reserve(n + 1);
  b2BodyDef bodyDef;
  bodyDef.type = b2_dynamicBody;
  bodyDef.enabled = false;
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  // Runs to n inclusive: 3 pieces make 4 bodies, which the 3 welds below join.
  for (std::size_t i = 0; i <= n; ++i) {
    bodies.push_back(world.CreateBody(&bodyDef));
    bodies.back()->CreateFixture(&box, 1.0f);
  }
  std::vector<b2Joint*> joints;
  joints.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    b2WeldJointDef weld;
    weld.Initialize(bodies[i], bodies[i + 1], b2Vec2_zero);
    joints.push_back(world.CreateJoint(&weld));
  }
  // Joints go first: destroying a body also destroys its joints, which would leave these pointers
  // dangling.
  for (b2Joint* joint : joints)
    world.DestroyJoint(joint);
  for (b2Body* body : bodies)
    world.DestroyBody(body);
}

}  // namespace tt
