#pragma once
// The game scene's flow of one game: the starter, the game manager and the food counter with its label,
// which it returns for the HUD to place.
namespace tt {

class TextLabel;
class World;
struct ThrowingObjects;

TextLabel& AddGameFlow(World& world, const ThrowingObjects& throwing);

}  // namespace tt
