#include "scenes/game_settings_fan.h"

#include <algorithm>

#include "core/current_game.h"
#include "menus/game_start_tween_in.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/look_palette.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kTopRight{1, 1};
constexpr Vec2 kItemSize{72, 72};
// Under the height card of the HUD (18 from the top, 92 high), at its right edge. The fan's pivot is its
// middle, so its items rest at local x = 0 right under the toggle and fan out from there.
constexpr Vec2 kFanSize{78, 78};
constexpr Vec2 kFanPlace{-18 - kFanSize.x / 2, -128 - kFanSize.y / 2};

Button& AddItem(World& world, const char* name, GameObject& fan, InGameSettings& settings, Color ring) {
  Button& b = AddRoundButton(world, name, fan, {kCentre, {0, 0}, kItemSize}, ring);
  settings.menuItems.push_back(*b.gameObject().GetComponent<UIRect>());
  return b;
}

// A rectangle of the picture; rounded at its ends unless a corner radius is given.
void AddBar(World& world, GameObject& on, const char* name, Vec2 at, Vec2 size, float turn, Color color,
            float radius = -1) {
  AddPanel(AddUiObject(world, name, on, {kCentre, at, size}), color,
           radius >= 0 ? radius : std::min(size.x, size.y) / 2)
      .gameObject()
      .transform()
      .localRotation = turn;
}

// A house: a roof (a square turned on its corner, its lower half hidden by the walls) and walls.
void DrawHome(World& world, GameObject& b) {
  AddBar(world, b, "Home Roof", {0, 3}, {22, 22}, 45, look::kInk, 3);
  AddBar(world, b, "Home Walls", {0, -7}, {22, 17}, 0, look::kInk, 2);
  AddBar(world, b, "Home Door", {0, -10}, {7, 11}, 0, look::kWhite, 1);
}

// A round arrow: a ring with a gap and a head.
void DrawReplay(World& world, GameObject& b) {
  AddPanel(AddUiObject(world, "Replay Ring", b, {kCentre, {0, -1}, {32, 32}}), look::kInk, 16);
  AddPanel(AddUiObject(world, "Replay Hole", b, {kCentre, {0, -1}, {20, 20}}), look::kWhite, 10);
  AddBar(world, b, "Replay Gap", {8, 9}, {14, 14}, 0, look::kWhite);
  AddBar(world, b, "Replay Head", {6, 13}, {11, 11}, 45, look::kInk);
}

// A tick: the height is good, save it.
void DrawTick(World& world, GameObject& b) {
  AddBar(world, b, "Tick Short", {-7, -3}, {7, 18}, 45, look::kCoralInk);
  AddBar(world, b, "Tick Long", {5, 1}, {7, 30}, -40, look::kCoralInk);
}

}  // namespace

SettingsFan AddSettingsFan(World& world, bool slides) {
  GameObject& canvas = AddCanvas(world, "Settings Fan Canvas", 10);
  GameObject& fan = AddUiObject(world, "Settings Fan", canvas, {kTopRight, kFanPlace, kFanSize, kCentre});
  if (slides) fan.AddComponent<GameStartTweenIn>();
  InGameSettings& settings = fan.AddComponent<InGameSettings>();

  // The items first, so they are drawn under the toggle while folded.
  Button& menu = AddItem(world, "Menu Item Button", fan, settings, look::kMint);
  DrawHome(world, menu.gameObject());
  AddButtonSound(menu, Sounds::menuBack);
  menu.Bind<&InGameSettings::ToMain>(&settings);

  Button& replay = AddItem(world, "Replay Item Button", fan, settings, look::kSunny);
  DrawReplay(world, replay.gameObject());
  AddButtonSound(replay, Sounds::menuStartGame);
  replay.Bind<&InGameSettings::ReplayGame>(&settings);

  Button& sound = AddItem(world, "Sound Item Button", fan, settings, look::kMint);

  Button& endGame = AddItem(world, "End Game Button", fan, settings, look::kCoral);
  DrawTick(world, endGame.gameObject());
  AddButtonSound(endGame, Sounds::menuButton);
  endGame.Bind<&InGameSettings::EndEndlessMode>(&settings);
  if (!CurrentGame::Is(GameMode::Endless)) endGame.gameObject().SetActive(false);

  Button& toggle = AddRoundButton(world, "Settings Toggle", fan, {kCentre, {0, 0}, kFanSize}, look::kCoral);
  for (const float y : {-10.0f, 0.0f, 10.0f})
    AddBar(world, toggle.gameObject(), "Toggle Bar", {0, y}, {30, 5}, 0, look::kInk);
  AddButtonSound(toggle, Sounds::menuButton);
  toggle.Bind<&InGameSettings::SettingsToggle>(&settings);

  return {fan, settings, toggle, menu, replay, sound, endGame};
}

}  // namespace tt
