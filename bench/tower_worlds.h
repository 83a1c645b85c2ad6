#pragma once
// The same towers twice: once as game objects (the real food templates turned into tower pieces, on the
// platform, stepped by the engine's frame) and once as plain Box2D bodies with the same shapes, masses
// and weld joints. The pieces stand in a wall of columns five high, each piece welded to the one below.
// A column is one welded group, as in the game: its pieces do not collide with each other. Sleeping is
// off in both worlds: every step does the full work of a tower that is still wobbling, and the two
// worlds stay in the same steady state however long a benchmark runs.
#include <box2d/box2d.h>

#include <memory>

#include "platform/engine/world.h"

namespace tt::bench {

inline constexpr int kColumnHeight = 5;

// A world with the physics and pointer systems and `pieces` tower pieces, settled for a second.
std::unique_ptr<World> EngineTower(int pieces);

// A tower as the game builds one: `pieces` pieces dropped one at a time, as thrown pieces, onto the
// columns of a wide platform, each joining by the game's own sticking (welded to the piece it lands on,
// in that piece's group), with the game scene's physics settings and sleeping allowed; then left for
// three seconds to settle.
std::unique_ptr<World> GameTower(int pieces);

// The same bodies in a bare Box2D world, settled the same way.
std::unique_ptr<b2World> PlainTower(int pieces);

// One physics step of the plain world, as the engine makes it.
void StepPlain(b2World& world);

}  // namespace tt::bench
