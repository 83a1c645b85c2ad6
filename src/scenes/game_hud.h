#pragma once
namespace tt {
class World;
// The game scene's HUD on its own canvas: the food counter in a badge at the top, the game type and the
// mode's best on the left, the height and this game's best on the right. It dresses the labels that the
// flow and score builders made (found by name), so call it after them.
void AddHud(World& world);
}  // namespace tt
