/*
 * Builds the parts that the feedback components work on and hands them over through public fields.
 * One free-standing object carries both the landing and the new-best component, while the badge
 * hangs from the game-over panel and the shake goes on the camera. AddFeedback ends by building
 * the achievement canvas itself, so a scene that calls it must not call AddAchievementCard as
 * well, or it gets two canvases.
 */
#include "scenes/game_feedback_objects.h"

#include <string>

#include "feedback/achievement_card.h"
#include "feedback/collapse_shake.h"
#include "feedback/landing_puff.h"
#include "feedback/new_best_cheer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr int kCrumbOrder = 5;  // over the food, under the aim line
// One width per crumb. If kCrumbs grew past six, the missing entries would be 0 and those crumbs
// would have no size.
constexpr float kCrumbSizes[LandingPuff::kCrumbs] = {0.11f, 0.14f, 0.09f, 0.12f, 0.1f, 0.13f};
// Two cards stacked under the top edge stay above the game-over card.
constexpr Vec2 kCardSize{320, 64};
}  // namespace

void AddFeedback(World& world, const FeedbackPlaces& places) {
  GameObject& landings = world.CreateObject("Landing Puff");
  LandingPuff& puff = landings.AddComponent<LandingPuff>();
  for (int i = 0; i < LandingPuff::kCrumbs; ++i) {
    GameObject& crumb = world.CreateObject("Crumb");
    crumb.transform().localPosition = {0, 0, -0.1f};  // in front of the pieces
    SpriteRenderer& shape = crumb.AddComponent<SpriteRenderer>();
    const float size = kCrumbSizes[i];
    // Slightly flat and almost oval: a 0.1 wide crumb is 0.085 high with corners of radius 0.04.
    shape.size = {size, size * 0.85f};
    shape.cornerRadius = size * 0.4f;
    shape.sortingOrder = kCrumbOrder;
    shape.interpolate = false;
    // Not drawn at first, or all the crumbs would show at the origin.
    shape.enabled = false;
    puff.crumbs[static_cast<std::size_t>(i)] = shape;
  }

  places.camera.AddComponent<CollapseShake>();

  // A ribbon over the top right corner of the card's header, inside the screen.
  GameObject& badge = AddUiObject(world, "New Best Badge", places.gameOverPanel, {kTopRight, {-76, -30}, {176, 44}});
  badge.transform().localRotation = -10;
  AddPanel(badge, look::kSunny, 22);
  // A child of the badge, so it takes on the same tilt.
  GameObject& words = AddUiObject(world, "New Best Text", badge, {kCentre, {0, 1}, {168, 40}});
  TextLabel& text = StyleText(words, {.size = 24, .color = look::kInk});
  text.shrinkToFit = true;  // the German words are the longer
  NewBestCheer& cheer = landings.AddComponent<NewBestCheer>();
  cheer.bestLabel = places.modeBest;
  cheer.cardBadge = badge;
  cheer.cardText = text;

  AddAchievementCard(world);
}

void AddAchievementCard(World& world) {
  GameObject& canvas = AddCanvas(world, "Achievement Canvas", 60);
  AchievementCard& cards = canvas.AddComponent<AchievementCard>();
  // 64 + 8 = 72, which leaves a gap of 8 between stacked cards.
  cards.cardStep = kCardSize.y + 8;
  for (std::size_t i = 0; i < AchievementCard::kCards; ++i) {
    GameObject& panel = AddUiObject(world, "Achievement Card " + std::to_string(i + 1), canvas,
                                    {kTop, cards.hiddenAt, kCardSize, kTop});
    // Shadow, face, stripe, then the texts: later ones are drawn over earlier ones.
    AddPanel(AddUiObject(world, "Achievement Shadow", panel, {kCentre, {0, -4}, kCardSize}), look::kShadow, 22);
    AddPanel(AddUiObject(world, "Achievement Face", panel, {kCentre, {0, 0}, kCardSize}), look::kPaper, 22);
    AddPanel(AddUiObject(world, "Achievement Stripe", panel, {{0, 0.5f}, {14, 0}, {10, 40}}), look::kSunny, 5);
    // The shift of 6 makes the text span 26 to 306 across the 320 wide card, clear of the stripe,
    // which ends at 19.
    GameObject& heading = AddUiObject(world, "Achievement Heading", panel, {kTop, {6, -8}, {280, 22}, kTop});
    GameObject& name = AddUiObject(world, "Achievement Name", panel, {kTop, {6, -28}, {280, 32}, kTop});
    cards.cards[i] = {*panel.GetComponent<UIRect>(), StyleText(heading, {.size = 17, .color = look::kInkSoft}),
                      StyleText(name, {.size = 25, .color = look::kInk})};
  }
}

}  // namespace tt
