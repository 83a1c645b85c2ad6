#include "scenes/game_hud.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1};
constexpr float kMargin = 18;
constexpr Vec2 kCardSize{180, 92};

// A label made by another builder, moved onto the HUD. A missing one is skipped, and said so.
void Dress(World& world, const char* name, GameObject& parent, const UiPlace& place, const TextStyle& style) {
  GameObject* o = world.FindByName(name);
  if (!o) {
    LogWarning(std::string("HUD: no object named '") + name + "' to place");
    return;
  }
  PlaceUi(*o, parent, place);
  StyleText(*o, style);
}

GameObject& AddCard(World& world, const char* name, GameObject& parent, Vec2 corner, float x) {
  // The shadow first, so the card is drawn over it.
  AddPanel(AddUiObject(world, std::string(name) + " Shadow", parent,
                       {corner, {x, -kMargin - 4}, kCardSize, corner}),
           look::kShadow, 22);
  GameObject& card = AddUiObject(world, name, parent, {corner, {x, -kMargin}, kCardSize, corner});
  AddPanel(card, look::kCard, 22);
  return card;
}

}  // namespace

HudObjects AddHud(World& world) {
  GameObject& canvas = AddCanvas(world, "HUD Canvas", 0);

  // Left: what is being played and the best of that mode.
  GameObject& mode = AddCard(world, "Mode Card", canvas, kTopLeft, kMargin);
  Dress(world, "Game Type", mode, {kTopLeft, {18, -10}, {156, 42}, kTopLeft},
        {.size = 30, .color = look::kInk, .align = TextAlign::Left});
  Dress(world, "Mode Best Height", mode, {kTopLeft, {18, -52}, {156, 30}, kTopLeft},
        {.size = 21, .color = look::kInkSoft, .align = TextAlign::Left});

  // Right: the tower now and the best of this game.
  GameObject& height = AddCard(world, "Height Card", canvas, kTopRight, -kMargin);
  Dress(world, "Height Label", height, {kTopRight, {-16, -12}, {156, 38}, kTopRight},
        {.size = 24, .color = look::kInk, .align = TextAlign::Right});
  Dress(world, "Best Height Label", height, {kTopRight, {-16, -52}, {156, 30}, kTopRight},
        {.size = 21, .color = look::kCoralDeep, .align = TextAlign::Right});

  // Centre: the food left, the number the player watches most.
  AddPanel(AddUiObject(world, "Food Counter Shadow", canvas, {kTop, {0, -kMargin - 5}, {116, 116}, kTop}),
           look::kShadow, 58);
  GameObject& badge =
      AddUiObject(world, "Food Counter Badge", canvas, {kTop, {0, -kMargin}, {116, 116}, kTop});
  AddPanel(badge, look::kCoral, 58);
  AddPanel(AddUiObject(world, "Food Counter Ring", badge, {{0.5f, 0.5f}, {0, 0}, {100, 100}}), look::kSunny,
           50);
  AddPanel(AddUiObject(world, "Food Counter Face", badge, {{0.5f, 0.5f}, {0, 0}, {88, 88}}), look::kCoral,
           44);
  Dress(world, "Food Counter", badge, {{0.5f, 0.5f}, {0, 2}, {110, 80}}, {.size = 54, .color = look::kWhite});
  return {badge};
}

}  // namespace tt
