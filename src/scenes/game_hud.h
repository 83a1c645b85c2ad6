#pragma once
namespace tt {
class GameObject;
class World;
struct HudObjects {
  GameObject& foodCounterBadge;  // the round badge the food counter stands in
};
// The game scene's HUD on its own canvas: the food counter in a badge at the top, the game type and the
// mode's best on the left, the height and this game's best on the right. It dresses the labels that the
// flow and score builders made (found by name), so call it after them.
HudObjects AddHud(World& world);
}  // namespace tt
