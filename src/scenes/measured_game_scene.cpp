#include "scenes/measured_game_scene.h"

#include <vector>

#include "core/current_game.h"
#include "core/game_modes.h"
#include "gameplay/asset_spawner.h"
#include "gameplay/food_templates.h"
#include "localisation/localise_text.h"
#include "menus/hidden_after_start.h"
#include "menus/in_game_settings.h"
#include "menus/panel_manager.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "scenes/game_play_field.h"
#include "scenes/game_scene.h"
#include "scenes/look_palette.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"
#include "scoring/check_height.h"
#include "scoring/constant_height_check.h"
#include "scoring/game_over_after_measuring.h"
#include "scoring/inside_goal.h"
#include "scoring/measured_game_replay.h"
#include "scoring/win_state.h"
#include "tutorial/fade_with.h"
#include "tutorial/hint_pin.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1};

// The bar rises 2 units a second and counts from -180, one a frame: started 6 units below the zero of
// the height scale, at 60 frames a second its count passes 0 as it passes the platform's top.
constexpr float kBarSpeed = 2;
constexpr float kBarStart = ConstantHeightCheck::kHeightZero - kBarSpeed * 3;
// As wide as the platform. Under the platform's slab there is open space, where pieces toppling off
// the tower fall past; the bar, thinner than the slab, senses only once it is wholly inside the slab,
// so it meets nothing but what stands on the platform.
constexpr float kBarHeight = 0.3f;
constexpr Vec2 kCountCard{128, 58};
// The goal: a band this high above the platform's top.
constexpr float kGoalHeight = 6;

// The game's pieces, each also keeping the goal zone's countdown. Built once per run, like the game's
// own templates, since the spawner holds pointers to them.
const std::vector<Template>& PiecesWithGoalCountdown() {
  static const std::vector<Template> kinds = [] {
    std::vector<Template> out;
    for (const Template& kind : SharedFoodTemplates()) {
      out.push_back({kind.name, [&kind](World& w) -> GameObject& {
                       GameObject& piece = kind.build(w);
                       piece.AddComponent<InsideGoal>();
                       return piece;
                     }});
    }
    return out;
  }();
  return kinds;
}

GameObject& AddMeasuringBar(World& world) {
  const PlayFieldLayout& field = GamePlayField();
  GameObject& bar = world.CreateObject("Measuring Bar");
  bar.transform().localPosition = {field.platformCentre.x, kBarStart, 0};
  const Vec2 barSize{field.platformSize.x, kBarHeight};
  BoxCollider2D& trigger = bar.AddComponent<BoxCollider2D>(barSize);
  trigger.SetTrigger(true);
  trigger.SetEnabled(false);  // until the end of the game
  SpriteRenderer& line = bar.AddComponent<SpriteRenderer>();
  line.size = {barSize.x, 0.06f};
  line.cornerRadius = 0.03f;
  line.color = look::kCoral;
  line.sortingOrder = 6;
  line.interpolate = false;

  // The count stands on a small card over the bar's right end, the same size at any zoom, kept on the
  // screen where a narrow window puts the bar's end beyond the edge. Under the game-over and win cards.
  GameObject& canvas = AddCanvas(world, "Measuring Count Canvas", 40);
  GameObject& card = AddUiObject(world, "Measuring Bar Count Card", canvas, {kCentre, {0, 0}, kCountCard});
  AddPanel(card, look::kPaper, kCountCard.y / 2);
  HintPin& pin = card.AddComponent<HintPin>();
  pin.followWorld = bar;
  pin.worldOffset = {barSize.x / 2, 0};
  pin.canvasOffset = {-kCountCard.x / 2, kCountCard.y / 2 + 4};
  pin.margin = {kCountCard.x / 2 + 12, kCountCard.y / 2 + 12};
  GameObject& count =
      AddUiObject(world, "Measuring Bar Count", card, {kCentre, {0, 1}, kCountCard - Vec2{16, 8}});
  TextLabel& label = StyleText(count, {.size = 38, .color = look::kCoralDeep});
  FadeWith& fade = card.AddComponent<FadeWith>();
  fade.label = label;
  fade.alpha = 0.95f;
  fade.hideWhenEmpty = true;  // until the count passes 0 at the platform's top

  CheckHeight& check = bar.AddComponent<CheckHeight>();
  check.speed = kBarSpeed;
  const float slabUnderside = ConstantHeightCheck::kHeightZero - field.platformSize.y;
  check.senseAfterRising = slabUnderside + kBarHeight / 2 - kBarStart;
  check.groundTop = ConstantHeightCheck::kHeightZero;  // every measured game ends, even one whose tower fell
  check.text = label;
  return bar;
}

void AddGoalZone(World& world) {
  const PlayFieldLayout& field = GamePlayField();
  GameObject& goal = world.CreateObject("Goal Zone");
  goal.SetTag("Goal");
  goal.transform().localPosition = {field.platformCentre.x, ConstantHeightCheck::kHeightZero + kGoalHeight,
                                    0};
  goal.AddComponent<BoxCollider2D>(Vec2{field.platformSize.x + 1, 1}).SetTrigger(true);
}

void AddWinScreen(World& world, const GameSceneParts& game) {
  GameObject& canvas = AddCanvas(world, "Win Screen Canvas", 60);  // over the game-over screen
  canvas.AddComponent<MeasuredGameReplay>();

  GameObject& screen = AddUiObject(world, "Win Screen", canvas, {kCentre, {0, 0}, {540, 960}});
  StretchUi(screen);
  AddPanel(AddUiObject(world, "Win Veil", screen, {kCentre, {0, 0}, {4000, 4000}}),
           Color::FromBytes(46, 86, 80, 110), 0);
  constexpr Vec2 kCard{456, 500};
  AddPanel(AddUiObject(world, "Win Shadow", screen, {kCentre, {0, -9}, kCard}), look::kShadow, 44);
  GameObject& card = AddUiObject(world, "Win Card", screen, {kCentre, {0, 0}, kCard});
  AddPanel(card, look::kPaper, 44);
  GameObject& header = AddUiObject(world, "Win Header", card, {kTop, {0, -22}, {412, 190}, kTop});
  AddPanel(header, look::kSunny, 34);
  GameObject& text = AddUiObject(world, "Win Text", header, {kCentre, {0, 0}, {380, 170}});
  TextLabel& winText = StyleText(text, {.size = 40, .color = look::kInk, .wrap = true});

  Button& again = AddWordButton(world, "Play Again Button", card, {kBottom, {0, 128}, {360, 90}, kBottom},
                                {look::kCoral, look::kWhite, 34}, Terms::PLAY_AGAIN_BUTTON);
  AddButtonSound(again, Sounds::menuStartGame);
  again.Bind<&PanelManager::PlayAgainButton>(&game.panels);

  // The game-over card stays away in this game, so its way back to the menu is here too.
  Button& menu = AddWordButton(world, "Win Menu Button", card, {kBottom, {0, 36}, {360, 76}, kBottom},
                               {look::kMintDeep, look::kWhite, 32}, Terms::MENU_BUTTON);
  AddButtonSound(menu, Sounds::menuBack);
  menu.Bind<&InGameSettings::ToMain>(&game.settings);

  game.panels.winScreen = screen;
  screen.AddComponent<HiddenAfterStart>();

  world.CreateObject("Win State").AddComponent<WinState>().gameEndText = winText;
}

// A ribbon under the mode card, so the player sees this is not a normal game.
void AddBadge(World& world) {
  GameObject& canvas = AddCanvas(world, "Measured Game Canvas", 1);
  GameObject& badge =
      AddUiObject(world, "Measured Game Badge", canvas, {kTopLeft, {18, -120}, {196, 38}, kTopLeft});
  AddPanel(badge, look::kCoral, 19);
  GameObject& text = AddUiObject(world, "Measured Game Badge Text", badge, {kCentre, {0, 1}, {186, 34}});
  StyleText(text, {.size = 21, .color = look::kWhite});
  text.AddComponent<LocaliseText>(Terms::MEASURED_GAME);
}

}  // namespace

void BuildMeasuredGameScene(World& world) {
  // Opened straight from the command line or from the promotional clip, no mode has been chosen: it is
  // a short game then.
  if (!CurrentGame::Mode()) RecordGameMode(GameMode::Short);
  // The fan stays after the end: while the bar measures, for ten seconds or more, neither the game-over
  // card nor the win screen is there, and the player keeps a way to replay or leave.
  const GameSceneParts game = AddGameSceneContent(world, {.fanSlides = false});
  if (AssetSpawner* spawner = game.throwing.assetSpawner.GetComponent<AssetSpawner>()) {
    spawner->asset = PiecesWithGoalCountdown();
  }
  GameObject& bar = AddMeasuringBar(world);
  AddGoalZone(world);
  AddWinScreen(world, game);
  GameOverAfterMeasuring& wait =
      world.CreateObject("Game Over After Measuring").AddComponent<GameOverAfterMeasuring>();
  wait.gameOverCard = game.gameOver.holder;
  wait.measuringBar = bar;
  AddBadge(world);
}

}  // namespace tt
