#pragma once
// The game scene's flow of one game: the starter, the game manager and the food counter with its label.
namespace tt {

class World;
struct ThrowingObjects;

void AddGameFlow(World& world, const ThrowingObjects& throwing);

}  // namespace tt
