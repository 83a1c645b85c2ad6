#pragma once
// Carries one game from its start to its end: three seconds after the scene announces itself it clears
// the field, restarts the spawner and the aim line and sets the food counter; when the foods run out it
// hands over to the height measurement and the game-over screen.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class World;

class GameManager : public Component {
 public:
  // Set by the scene: the object of the food spawner and the object of the aim line.
  SceneRef<GameObject> assetSpawner;
  SceneRef<GameObject> flickPowerDisplay;
  // Set by the scene: takes away the tower of an earlier game. The tower belongs to the throwing and
  // stacking, a layer above this one, so the scene hands its operation over; without one, none goes.
  void (*clearTower)(World& world) = nullptr;

  GameManager();

  void StartGame();
  void StartGameDelay();
  void ClearScreen();
  void InstantiateManagers();
  void ResetTurns();
  void HandleEndOfGame();
  void TweenOutDelay();
};

}  // namespace tt
