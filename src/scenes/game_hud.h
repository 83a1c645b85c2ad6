#pragma once
namespace tt {
class GameObject;
class TextLabel;
class World;
struct ScoreObjects;

struct HudObjects {
  GameObject& foodCounterBadge;  // the round badge the food counter stands in
};

// The game scene's HUD on its own canvas: the food counter in a badge at the top, the game type and the
// mode's best on the left, the height and this game's best on the right. It places and styles the labels
// the flow and score builders made. The cards and the badge slide in when the game starts and out after
// it ends.
HudObjects AddHud(World& world, TextLabel& foodCounter, const ScoreObjects& score);
}  // namespace tt
