#pragma once
// The game scene's throwing machinery: the food spawner and the aim line. Both stand switched off until
// the game manager restarts them, three seconds after the scene has opened.
namespace tt {

class GameObject;
class World;

struct ThrowingObjects {
  GameObject& assetSpawner;
  GameObject& aimLine;
};

ThrowingObjects AddThrowingObjects(World& world);

}  // namespace tt
