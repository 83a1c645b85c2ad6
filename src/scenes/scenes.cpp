#include "scenes/scenes.h"

#include "platform/engine/world.h"
#include "scenes/game_scene.h"
#include "scenes/measured_game_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/promo_scene.h"

namespace tt {

void RegisterScenes(SceneRegistry& registry) {
  registry.Register(kMenuScene, "menu", BuildMenuScene);
  registry.Register(kGameScene, "game", BuildGameScene);
  // The promotional clip ends by loading scene 2.
  registry.Register(kMeasuredGameScene, "measured game", BuildMeasuredGameScene);
  // Opened only from the command line, to record the promotional clip.
  registry.Register(kPromoScene, "promo", BuildPromoScene);
}

}  // namespace tt
