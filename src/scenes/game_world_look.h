#pragma once
namespace tt {
class World;
struct PlayFieldObjects;
struct ScoreObjects;
// What the game scene's world looks like: a sky with parallax hills and clouds behind everything, the
// platform as a wooden board on a stand, the pad as a tray, the pieces with their pictures, and the
// best-height marker as a thin dashed line with its number. It dresses the play-field and score objects
// it is given.
void AddWorldLook(World& world, const PlayFieldObjects& field, const ScoreObjects& score);
}  // namespace tt
