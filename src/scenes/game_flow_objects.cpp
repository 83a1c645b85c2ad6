#include "scenes/game_flow_objects.h"

#include "core/game_manager.h"
#include "core/game_starter.h"
#include "core/turn_counter.h"
#include "gameplay/tower.h"
#include "platform/engine/world.h"
#include "platform/ui/text_label.h"
#include "scenes/game_throwing_objects.h"
#include "tutorial/tutorial_stage_limits.h"

namespace tt {

TextLabel& AddGameFlow(World& world, const ThrowingObjects& throwing) {
  GameObject& managerObject = world.CreateObject("Game Manager");
  GameManager& manager = managerObject.AddComponent<GameManager>();
  manager.assetSpawner = throwing.assetSpawner;
  manager.flickPowerDisplay = throwing.aimLine;
  manager.clearTower = [](World& w) { Tower::Of(w).Clear(); };

  // On an object of its own: the starter switches its object off once it has announced the game.
  world.CreateObject("Game Starter").AddComponent<GameStarter>();

  GameObject& counterObject = world.CreateObject("Food Counter");
  TextLabel& label = counterObject.AddComponent<TextLabel>();
  counterObject.AddComponent<TurnCounter>().turnsText = label;
  // After the counter, so it hears each count once the counter has made it; in every game, tutorial or not.
  counterObject.AddComponent<TutorialStageLimits>();
  return label;
}

}  // namespace tt
