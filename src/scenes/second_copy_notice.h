#pragma once
// A small notice at the foot of the window while another copy of the game keeps the progress (this one
// reads it and never saves): a player who started the game from the desktop never sees the console's
// line. It is made only then, so the scenes of the one copy are what they always were.
namespace tt {

class World;

void AddSecondCopyNotice(World& world);

}  // namespace tt
