#pragma once
// Box2D takes bodies, fixtures and joints from blocks of memory it allocates the first time its world
// needs more of a size than it holds, and keeps them when they are destroyed. Making and destroying that
// many of each when the world is made takes the memory at start-up, not in the frame the tower first
// outgrows it (the first weld of a game, for one).
class b2World;

namespace tt {

// Makes and destroys `pieces` disabled bodies, each with one fixture and a weld to the next (and one
// body more, for the last weld). Disabled
// bodies never enter the broad-phase, so the world simulates afterwards exactly as one that never held
// them. Call it on a world that holds nothing yet, before its listeners are set.
void KeepRoomInBox2d(b2World& world, int pieces);

}  // namespace tt
