#pragma once
namespace tt {
class GameObject;
class TextLabel;
class World;

// What the world look dresses: the camera and the platform always; the pad and the best-height marker
// with its number where the scene has them (the promotional scene has neither).
struct WorldLookParts {
  GameObject& camera;
  GameObject& platform;
  GameObject* pad = nullptr;
  GameObject* marker = nullptr;
  TextLabel* bestNumber = nullptr;
};

// What a scene's world looks like: a sky with parallax hills and clouds behind everything, the
// platform as a wooden board on a stand, the pad as a tray, and the best-height marker as a thin dashed
// line with its number.
void AddWorldLook(World& world, const WorldLookParts& parts);
}  // namespace tt
