#pragma once
namespace tt {
class World;
// What the game scene's world looks like: a sky with parallax hills and clouds behind everything, the
// platform as a wooden board on a stand, the pad as a tray, the pieces with their pictures, and the
// best-height marker as a thin dashed line with its number. It dresses the play-field and score
// objects (found by name and tag), so call it after they are built.
void AddWorldLook(World& world);
}  // namespace tt
