#include "scenes/game_over_objects.h"

#include "core/game_over_screen.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"
#include "scoring/load_best_height.h"
#include "services/google_services_display.h"

namespace tt {

namespace {

// Small enough to be invisible and impossible to press, large enough to keep the maths well-behaved.
constexpr float kHiddenScale = 0.0001f;
constexpr Vec2 kPanelSize{456, 600};
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

// The two words of the replay and menu buttons. Their actions arrive with the in-game settings.
struct ButtonWords {
  const char* replay;
  const char* menu;
};
ButtonWords WordsFor(const std::optional<std::string>& language) {
  if (language == "German") return {"nochmal", "Menü"};
  return {"replay", "menu"};
}

GameObject& AddWordButton(World& world, const char* name, GameObject& parent, Vec2 at, Color fill, Color text,
                          const char* word) {
  GameObject& b = AddUiObject(world, name, parent, {kBottom, at, {196, 82}, kBottom});
  AddPanel(b, fill, 41);
  b.AddComponent<Button>();
  GameObject& label = AddUiObject(world, std::string(name) + " Text", b, {kCentre, {0, 2}, {190, 70}});
  StyleText(label, {.size = 32, .color = text}).SetText(word);
  return b;
}

// A round white button with a small picture drawn from rectangles.
GameObject& AddIconButton(World& world, const char* name, GameObject& parent, Vec2 at) {
  GameObject& b = AddUiObject(world, name, parent, {kBottom, at, {78, 78}, kBottom});
  AddPanel(b, look::kMint, 39);
  AddPanel(AddUiObject(world, std::string(name) + " Face", b, {kCentre, {0, 0}, {66, 66}}), look::kWhite, 33);
  b.AddComponent<Button>();
  return b;
}

void DrawPodium(World& world, GameObject& button) {
  struct Step {
    float x, height;
    Color color;
  };
  for (const Step& s :
       {Step{-13, 18, look::kMintDeep}, Step{0, 30, look::kSunny}, Step{13, 12, look::kCoral}})
    AddPanel(AddUiObject(world, "Podium Step", button, {kCentre, {s.x, -14 + s.height / 2}, {12, s.height}}),
             s.color, 2);
}

void DrawMedal(World& world, GameObject& button) {
  AddPanel(AddUiObject(world, "Medal Ribbon Left", button, {kCentre, {-6, 12}, {9, 22}}), look::kCoral, 2);
  AddPanel(AddUiObject(world, "Medal Ribbon Right", button, {kCentre, {6, 12}, {9, 22}}), look::kMintDeep, 2);
  AddPanel(AddUiObject(world, "Medal", button, {kCentre, {0, -6}, {30, 30}}), look::kSunny, 15);
  AddPanel(AddUiObject(world, "Medal Centre", button, {kCentre, {0, -6}, {14, 14}}), look::kWhite, 7);
}

}  // namespace

void AddGameOverScreen(World& world) {
  GameObject& root = AddCanvas(world, "Game Over Screen", 50);
  GameOverScreen& screen = root.AddComponent<GameOverScreen>();
  GoogleServicesDisplay& services = root.AddComponent<GoogleServicesDisplay>();

  GameObject& panel = AddUiObject(world, "Game Over Panel", root, {kCentre, {0, 10}, kPanelSize});
  panel.transform().localScale = {kHiddenScale, kHiddenScale, 1};
  screen.bg = panel;

  // A veil over the game that grows with the panel; far larger than any screen.
  AddPanel(AddUiObject(world, "Game Over Veil", panel, {kCentre, {0, 0}, {4000, 4000}}),
           Color::FromBytes(46, 86, 80, 70), 0);
  AddPanel(AddUiObject(world, "Game Over Shadow", panel, {kCentre, {0, -9}, kPanelSize}), look::kShadow, 44);
  AddPanel(AddUiObject(world, "Game Over Card", panel, {kCentre, {0, 0}, kPanelSize}), look::kPaper, 44);

  GameObject& header = AddUiObject(world, "Game Over Header", panel, {kTop, {0, -22}, {412, 112}, kTop});
  AddPanel(header, look::kCoral, 34);
  GameObject& message = AddUiObject(world, "Game Over Message", header, {kCentre, {0, 3}, {392, 100}});
  screen.gameOverText = StyleText(message, {.size = 38, .color = look::kWhite, .wrap = true});

  // An empty score type shows the result of the game just played.
  GameObject& reached = AddUiObject(world, "Height Reached", panel, {kTop, {0, -176}, {420, 70}, kTop});
  StyleText(reached, {.size = 44, .color = look::kInk});
  reached.AddComponent<LoadBestHeight>();

  AddPanel(AddUiObject(world, "Game Over Divider", panel, {kTop, {0, -262}, {300, 4}, kTop}), look::kMint, 2);

  GameObject& modeBest = AddUiObject(world, "Mode Best On Screen", panel, {kTop, {0, -284}, {420, 50}, kTop});
  StyleText(modeBest, {.size = 30, .color = look::kInkSoft});
  modeBest.AddComponent<LoadBestHeight>().getCurrentGameType = true;

  const ButtonWords words = WordsFor(StaticData::language);
  AddWordButton(world, "Replay Button", panel, {-104, 128}, look::kSunny, look::kInk, words.replay);
  AddWordButton(world, "Menu Button", panel, {104, 128}, look::kMintDeep, look::kWhite, words.menu);

  GameObject& boards = AddIconButton(world, "Leaderboards Button", panel, {-50, 28});
  DrawPodium(world, boards);
  boards.GetComponent<Button>()->Bind<&GoogleServicesDisplay::DisplayHighscores>(&services);
  GameObject& medals = AddIconButton(world, "Achievements Button", panel, {50, 28});
  DrawMedal(world, medals);
  medals.GetComponent<Button>()->Bind<&GoogleServicesDisplay::DisplayAchievements>(&services);

  // Above every other layer: the scene changes behind it.
  GameObject& curtainLayer = AddCanvas(world, "Curtain Canvas", 1000);
  GameObject& curtain = world.CreateObject("Full Screen Curtain");
  curtain.SetParent(&curtainLayer);
  StretchUi(curtain);
  Image& curtainImage = curtain.AddComponent<Image>(Color::FromBytes(150, 206, 180, 0));
  curtainImage.enabled = false;
  screen.fullScreenCurtain = curtainImage;
}

}  // namespace tt
