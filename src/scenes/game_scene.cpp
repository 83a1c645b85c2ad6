#include "scenes/game_scene.h"

#include "menus/panel_manager.h"
#include "platform/engine/world.h"
#include "scenes/audio_objects.h"
#include "scenes/game_feedback_objects.h"
#include "scenes/game_flow_objects.h"
#include "scenes/game_hud.h"
#include "scenes/game_over_objects.h"
#include "scenes/game_play_field.h"
#include "scenes/game_score_objects.h"
#include "scenes/game_settings_fan.h"
#include "scenes/game_throwing_objects.h"
#include "scenes/game_tutorial_objects.h"
#include "scenes/game_world_look.h"
#include "scenes/games_service_screen_objects.h"
#include "scenes/second_copy_notice.h"

namespace tt {

// Each part of the scene is built by its own function in its own file (scenes/game_*.cpp), which
// returns what it made, so the next part gets it by value rather than by looking up names.
void BuildGameScene(World& world) {
  AddGameSceneContent(world);
}

GameSceneParts AddGameSceneContent(World& world, const GameSceneOptions& options) {
  AddAudioControl(world);  // kept for the run when the game is the first scene loaded
  // Before the fan: an open games-service screen answers the back key first.
  AddGamesServiceScreens(world);
  const PlayFieldObjects field = AddPlayField(world);
  const ThrowingObjects throwing = AddThrowingObjects(world);
  TextLabel& foodCounter = AddGameFlow(world, throwing);
  const ScoreObjects score = AddScoreObjects(world);
  AddWorldLook(world, {field.camera, field.platform, &field.pad, &score.marker, &score.bestNumber});
  const HudObjects hud = AddHud(world, foodCounter, score);
  const SettingsFan fan = AddSettingsFan(world, options.fanSlides);
  MakeSoundSwitch(fan.sound);
  AddTutorial(world, {hud.foodCounterBadge, fan.endGame});
  const GameOverObjects gameOver = AddGameOverScreen(world, fan.settings);
  AddFeedback(world, {field.camera, score.modeBest, gameOver.panel});
  // Switches the win screen on and off; the win screen's builder sets its panel.
  PanelManager& panels = world.CreateObject("Panel Manager").AddComponent<PanelManager>();
  AddSecondCopyNotice(world);
  return {throwing, panels, fan.settings, gameOver};
}

}  // namespace tt
