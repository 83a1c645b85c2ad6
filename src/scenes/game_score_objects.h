#pragma once
namespace tt {
class World;
// The height labels and best-height marker, the mode labels, the text table, and the games-service
// objects of the game scene.
void AddScoreObjects(World& world);
}  // namespace tt
