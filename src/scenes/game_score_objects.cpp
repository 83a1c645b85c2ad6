#include "scenes/game_score_objects.h"

#include "core/current_game.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "platform/ui/text_label.h"
#include "scoring/best_height_tracker.h"
#include "scoring/constant_height_check.h"
#include "scoring/game_type_text.h"
#include "scoring/load_best_height.h"
#include "services/google_play_init.h"
#include "services/highscore_poster.h"

namespace tt {

namespace {
TextLabel& AddLabel(World& world, const char* name) {
  return world.CreateObject(name).AddComponent<TextLabel>();
}
}  // namespace

ScoreObjects AddScoreObjects(World& world) {
  // The game scene fills its own text table: the game manager asks for a refill when the game starts.
  world.CreateObject("Menu Localiser").AddComponent<MenuLocaliser>();

  TextLabel& heightLabel = AddLabel(world, "Height Label");
  heightLabel.gameObject().AddComponent<ConstantHeightCheck>().text = heightLabel;

  GameObject& marker = world.CreateObject("Best Height Marker");
  marker.transform().localPosition = {0, ConstantHeightCheck::kHeightZero, 0};
  BestHeightTracker& tracker = marker.AddComponent<BestHeightTracker>();
  TextLabel& bestNumber = AddLabel(world, "Best Height Number");
  TextLabel& bestHeight = AddLabel(world, "Best Height Label");
  tracker.text = bestNumber;
  tracker.bestText = bestHeight;

  TextLabel& modeBest = AddLabel(world, "Mode Best Height");
  modeBest.gameObject().AddComponent<LoadBestHeight>().getCurrentGameType = true;
  // In a tutorial it would read "height: 0" beside the tower's own height.
  if (!LoadBestHeight::KeepsABest(CurrentGame::Mode())) modeBest.gameObject().SetActive(false);
  TextLabel& gameType = AddLabel(world, "Game Type");
  gameType.gameObject().AddComponent<GameTypeText>();

  world.CreateObject("Highscore Poster").AddComponent<HighscorePoster>();
  // Signs in once per run; the copy that comes with a later load removes itself.
  world.CreateObject("Games Service").AddComponent<GooglePlayInit>();
  return {heightLabel, marker, bestNumber, bestHeight, modeBest, gameType};
}

}  // namespace tt
