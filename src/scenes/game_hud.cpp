#include "scenes/game_hud.h"

#include "menus/game_start_tween_in.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "scenes/game_score_objects.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
constexpr float kMargin = 18;
constexpr Vec2 kCardSize{180, 92};

// A label made by another builder, moved onto the HUD.
void Dress(TextLabel& label, GameObject& parent, const UiPlace& place, const TextStyle& style) {
  PlaceUi(label.gameObject(), parent, place);
  StyleText(label.gameObject(), style);
}

// A card and its shadow in one group, so they slide together.
GameObject& AddCard(World& world, const char* name, GameObject& parent, Vec2 corner, float x) {
  GameObject& group =
      AddUiObject(world, std::string(name) + " Group", parent, {corner, {x, -kMargin}, kCardSize, corner});
  group.AddComponent<GameStartTweenIn>();
  // The shadow first, so the card is drawn over it.
  AddPanel(AddUiObject(world, std::string(name) + " Shadow", group, {kCentre, {0, -4}, kCardSize}),
           look::kShadow, 22);
  GameObject& card = AddUiObject(world, name, group, {kCentre, {0, 0}, kCardSize});
  AddPanel(card, look::kCard, 22);
  return card;
}

}  // namespace

HudObjects AddHud(World& world, TextLabel& foodCounter, const ScoreObjects& score) {
  GameObject& canvas = AddCanvas(world, "HUD Canvas", 0);

  // Left: what is being played and the best of that mode.
  // Without a best (a tutorial) the name stands alone, in the middle of its card.
  GameObject& mode = AddCard(world, "Mode Card", canvas, kTopLeft, kMargin);
  const bool withBest = score.modeBest.gameObject().activeSelf();
  Dress(score.gameType, mode, {kTopLeft, {18, withBest ? -10.0f : -25.0f}, {156, 42}, kTopLeft},
        {.size = 30, .color = look::kInk, .align = TextAlign::Left});
  Dress(score.modeBest, mode, {kTopLeft, {18, -52}, {156, 30}, kTopLeft},
        {.size = 21, .color = look::kInkSoft, .align = TextAlign::Left});

  // Right: the tower now and the best of this game.
  GameObject& height = AddCard(world, "Height Card", canvas, kTopRight, -kMargin);
  Dress(score.height, height, {kTopRight, {-16, -12}, {156, 38}, kTopRight},
        {.size = 24, .color = look::kInk, .align = TextAlign::Right});
  Dress(score.bestHeight, height, {kTopRight, {-16, -52}, {156, 30}, kTopRight},
        {.size = 21, .color = look::kCoralDeep, .align = TextAlign::Right});

  // Centre: the food left, the number the player watches most.
  GameObject& counter =
      AddUiObject(world, "Food Counter Group", canvas, {kTop, {0, -kMargin}, {116, 121}, kTop});
  counter.AddComponent<GameStartTweenIn>();
  AddPanel(AddUiObject(world, "Food Counter Shadow", counter, {kTop, {0, -5}, {116, 116}, kTop}),
           look::kShadow, 58);
  GameObject& badge = AddUiObject(world, "Food Counter Badge", counter, {kTop, {0, 0}, {116, 116}, kTop});
  AddPanel(badge, look::kCoral, 58);
  AddPanel(AddUiObject(world, "Food Counter Ring", badge, {{0.5f, 0.5f}, {0, 0}, {100, 100}}), look::kSunny,
           50);
  AddPanel(AddUiObject(world, "Food Counter Face", badge, {{0.5f, 0.5f}, {0, 0}, {88, 88}}), look::kCoral,
           44);
  Dress(foodCounter, badge, {{0.5f, 0.5f}, {0, 2}, {110, 80}}, {.size = 54, .color = look::kWhite});
  return {badge};
}

}  // namespace tt
