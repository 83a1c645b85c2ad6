/*
 * Builds two pop-up panels, a score table with mode tabs and a list of achievements, on one shared
 * canvas. Both start from the same closed frame of dimmer, panel, title and close button, and then
 * get their own rows. One GamesServiceScreens component on the canvas owns the behaviour: the
 * builders store references to the labels, images and screen roots in its fields and point the
 * buttons at its methods. It therefore has to exist before either panel is built.
 */
#include "scenes/games_service_screen_objects.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"
#include "services/games_service_screens.h"

namespace tt {

namespace {

// Fractions of a rectangle with y growing upward, used first as the anchor in the parent and last
// as the object's own pivot. With kTop for both, an offset of -104 puts the object's top edge 104
// units below the panel's.
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1};
// The width leaves a margin beside the lists: 26 units each side of the 440-wide score rows, 22
// beside the 448-wide achievement rows.
constexpr Vec2 kPanelSize{492, 900};

// A closed screen: a dimmer that closes it when tapped, and a panel that keeps taps to itself.
GameObject& AddScreen(World& world, const char* name, GameObject& layer, GamesServiceScreens& screens,
                      SceneRef<TextLabel>& title) {
  // The root holds both dimmer and panel, so switching it off hides the whole screen. The panel is
  // what gets returned, and callers reach the root through its parent().
  GameObject& root = world.CreateObject(name);
  root.SetParent(&layer);
  StretchUi(root);
  root.SetActive(false);

  GameObject& dimmer = world.CreateObject(std::string(name) + " Dimmer");
  dimmer.SetParent(&root);
  StretchUi(dimmer);
  AddPanel(dimmer, Color::FromBytes(30, 60, 55, 150), 0);
  Button& outside = dimmer.AddComponent<Button>();
  // A scale of 1 keeps the full-screen dimmer from shrinking under the finger.
  outside.pressedScale = 1;
  outside.Bind<&GamesServiceScreens::Close>(&screens);

  GameObject& panel = AddUiObject(world, std::string(name) + " Panel", root, {kCentre, {0, 0}, kPanelSize});
  AddPanel(panel, look::kPaper, 40);
  // No listener is bound: this button exists only to take the tap, and its scale and tint are
  // neutral so the panel shows no reaction.
  Button& swallow = panel.AddComponent<Button>();
  swallow.pressedScale = 1;
  swallow.pressedTint = {1, 1, 1, 1};

  GameObject& t = AddUiObject(world, std::string(name) + " Title", panel, {kTop, {0, -26}, {380, 60}, kTop});
  title = StyleText(t, {.size = 40, .color = look::kInk});

  // A round close button with a cross of two turned bars.
  GameObject& close =
      AddUiObject(world, std::string(name) + " Close", panel, {kTopRight, {-22, -22}, {60, 60}, kTopRight});
  AddPanel(close, look::kCoralInk, 30);  // dark enough for the white cross
  close.AddComponent<Button>().Bind<&GamesServiceScreens::Close>(&screens);
  for (float turn : {45.0f, -45.0f})
    AddPanel(AddUiObject(world, "Cross Bar", close, {kCentre, {0, 0}, {30, 6}}), look::kWhite, 3)
        .gameObject()
        .transform()
        .localRotation = turn;
  return panel;
}

void AddLeaderboards(World& world, GameObject& layer, GamesServiceScreens& screens) {
  GameObject& panel = AddScreen(world, "Leaderboards Screen", layer, screens, screens.leaderboardsTitle);
  screens.leaderboardsScreen = *panel.parent();

  for (int i = 0; i < GamesServiceScreens::kModeCount; ++i) {
    // Tab 1 is centred, with its neighbours 150 units to either side; at 140 wide they stand 10
    // apart.
    GameObject& tab = AddUiObject(world, "Mode Tab " + std::to_string(i), panel,
                                  {kTop, {(static_cast<float>(i) - 1) * 150, -104}, {140, 58}, kTop});
    screens.tabs[i].image = AddPanel(tab, look::kMintDeep, 29);
    // The index is captured by value, since the loop variable is gone by the time a tap arrives.
    tab.AddComponent<Button>().AddListener(screens.life(), [&screens, i] { screens.ShowBoard(i); });
    GameObject& label = AddUiObject(world, "Mode Tab Text", tab, {kCentre, {0, 2}, {136, 50}});
    screens.tabs[i].label = StyleText(label, {.size = 28, .color = look::kWhite});
  }
  screens.tabColor = look::kMintDeep;  // white words on it read, as on the selected coral
  screens.selectedTabColor = look::kCoral;

  GameObject& best = AddUiObject(world, "Board Best", panel, {kTop, {0, -184}, {440, 50}, kTop});
  screens.boardBest = StyleText(best, {.size = 32, .color = look::kInk});

  // Rows are 54 high, so a pitch of 62 leaves gaps of 8. Row index 9 starts at -808 and ends at
  // -862, inside the 900-high panel; an eleventh row would end at -924, outside it.
  constexpr float kFirstRow = -250, kRowPitch = 62;
  for (int i = 0; i < GamesServiceScreens::kRowCount; ++i) {
    GameObject& row =
        AddUiObject(world, "Score Row " + std::to_string(i + 1), panel,
                    {kTop, {0, kFirstRow - kRowPitch * static_cast<float>(i)}, {440, 54}, kTop});
    // The first three places stand out; the rest alternate softly.
    const Color fill = i == 0 ? Color::FromBytes(255, 236, 190)
                              : (i % 2 ? Color::FromBytes(236, 246, 240) : Color::FromBytes(246, 250, 246));
    AddPanel(row, fill, 18);
    GamesServiceScreens::ScoreRow& r = screens.scoreRows[i];
    r.row = row;
    r.rank = StyleText(AddUiObject(world, "Rank", row, {{0, 0.5f}, {14, 0}, {56, 50}, {0, 0.5f}}),
                       {.size = 26, .color = look::kInkSoft, .align = TextAlign::Left});
    r.height = StyleText(AddUiObject(world, "Height", row, {{0, 0.5f}, {76, 0}, {140, 50}, {0, 0.5f}}),
                         {.size = 30, .color = look::kInk, .align = TextAlign::Left});
    r.date = StyleText(AddUiObject(world, "Date", row, {{1, 0.5f}, {-16, 0}, {220, 50}, {1, 0.5f}}),
                       {.size = 20, .color = look::kInkSoft, .align = TextAlign::Right});
  }
}

void AddAchievements(World& world, GameObject& layer, GamesServiceScreens& screens) {
  GameObject& panel = AddScreen(world, "Achievements Screen", layer, screens, screens.achievementsTitle);
  screens.achievementsScreen = *panel.parent();
  screens.lockedColor = look::kLocked;
  screens.unlockedColor = look::kSunny;

  // Here index 11 is the last that fits: it starts at -808 and ends at -866, while index 12 would
  // end at -930.
  constexpr float kFirstRow = -104, kRowPitch = 64;
  for (std::size_t i = 0; i < kAchievementCount; ++i) {
    GameObject& row =
        AddUiObject(world, "Achievement Row " + std::to_string(i + 1), panel,
                    {kTop, {0, kFirstRow - kRowPitch * static_cast<float>(i)}, {448, 58}, kTop});
    AddPanel(row, i % 2 ? Color::FromBytes(236, 246, 240) : Color::FromBytes(246, 250, 246), 18);
    GamesServiceScreens::AchievementLine& line = screens.achievementLines[i];
    line.badge = AddPanel(AddUiObject(world, "Badge", row, {{0, 0.5f}, {12, 0}, {38, 38}, {0, 0.5f}}),
                          look::kLocked, 19);
    line.name = StyleText(AddUiObject(world, "Name", row, {kTopLeft, {62, -4}, {270, 30}, kTopLeft}),
                          {.size = 23, .color = look::kInk, .align = TextAlign::Left});
    // Starts 32 units down, where the state's box ends (6 + 26), so the description can run on
    // beneath it.
    line.description =
        StyleText(AddUiObject(world, "Description", row, {kTopLeft, {62, -32}, {370, 22}, kTopLeft}),
                  {.size = 16, .color = look::kInkSoft, .align = TextAlign::Left});
    line.state = StyleText(AddUiObject(world, "State", row, {kTopRight, {-14, -6}, {110, 26}, kTopRight}),
                           {.size = 16, .color = look::kMintInk, .align = TextAlign::Right});
  }
}

}  // namespace

void AddGamesServiceScreens(World& world) {
  GameObject& layer = AddCanvas(world, "Games Service Screens", 100);
  // The component sits on the canvas, not on a screen root, so closing a screen does not
  // deactivate the object that has to open it again.
  GamesServiceScreens& screens = layer.AddComponent<GamesServiceScreens>();
  AddLeaderboards(world, layer, screens);
  AddAchievements(world, layer, screens);
}

}  // namespace tt
