#pragma once
namespace tt {
class World;
// The game scene (build index 1): the platform, the spawn point, the tower, the counters and labels.
void BuildGameScene(World& world);
}  // namespace tt
