#pragma once
namespace tt {
class World;
// The menu's background on its own canvas, behind the panels: a paper ground and large soft shapes that
// take each panel's colour (through BGFlairControl) and fade out when a game is about to load.
void AddMenuBackground(World& world);
}  // namespace tt
