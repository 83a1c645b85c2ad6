#include "scenes/game_tutorial_objects.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "autoplay/swipe_planner.h"
#include "gameplay/food_templates.h"
#include "localisation/localise_text.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/food_sprites.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/trigger_animator.h"
#include "scenes/game_play_field.h"
#include "scenes/look_palette.h"
#include "scenes/ui_parts.h"
#include "tutorial/end_game_peek.h"
#include "tutorial/endless_mode_explain.h"
#include "tutorial/fade_with.h"
#include "tutorial/hide_at_game_over.h"
#include "tutorial/hint_pin.h"
#include "tutorial/see_through_over_tower.h"
#include "tutorial/tutorial_control.h"

namespace tt {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1};
// How far below the top of the canvas the middle of the hint text stands: under the HUD (the top 140)
// and under the end-game pointer's arrow (down to 280), so a first endless game, which shows that pointer
// while the tutorial types, keeps the two apart.
constexpr float kTextTop = 330;
constexpr float kWelcomeTop = 420;
constexpr float kHandSize = 104;
// The end-game button is 72 units square. The arrow's fingertip touches its lower edge; the card stands
// to the left of the button and its arrow, a little lower than the button, clear of the food counter's
// badge above it and of the tutorial's text below.
constexpr float kArrowBelow = -74;
constexpr Vec2 kPointerCardSize{340, 110};
constexpr Vec2 kPointerCardOffset{-(36 + 10 + kPointerCardSize.x / 2), -52};
// Where the fingertip of the hand picture (a hand pointing up) lies in its square.
constexpr Vec2 kFingertip{0.33f, 0.97f};

// A picture of the atlas on a new UI object; without the built assets it is not drawn at all rather
// than drawn as a blank rectangle.
Image& AddPicture(World& world, const std::string& name, GameObject& parent, const UiPlace& place,
                  const char* picture) {
  GameObject& o = AddUiObject(world, name, parent, place);
  Image& image = o.AddComponent<Image>();
  image.preserveAspect = true;
  const FoodSprites* sprites = SharedFoodSprites();
  const Sprite sprite = sprites ? sprites->Picture(picture) : Sprite{};
  if (sprite.texture != kNoTexture)
    image.sprite = sprite;
  else
    image.enabled = false;
  return image;
}

AnimTrack Track(GameObject& target, AnimProperty property, std::vector<AnimKey> keys) {
  return AnimTrack{target, std::move(property), std::move(keys)};
}

// A track that repeats `shape` (a function of 0..1 over the clip) shifted by `phase` of the clip, so
// several objects can run the same motion one after another. Sampled every 1/20 of the clip.
AnimTrack Cycle(GameObject& target, AnimProperty property, float length, float phase,
                const std::function<float(float)>& shape) {
  constexpr int kSteps = 20;
  std::vector<AnimKey> keys;
  for (int i = 0; i <= kSteps; ++i) {
    const float u = static_cast<float>(i) / kSteps;
    keys.push_back({u * length, shape(std::fmod(u + phase, 1.0f)), tween::Ease::Linear});
  }
  return Track(target, std::move(property), std::move(keys));
}

// The swipe that throws a waiting piece from the pad onto the middle of the platform, in view units:
// what the hand shows, so a player who copies it lands the piece.
Vec2 DemonstratedSwipe() {
  const PlayFieldLayout& field = GamePlayField();
  const FoodTuning& food = GameFoodTuning();
  ThrowProblem throwing;
  throwing.from = {field.padCentre.x, field.padCentre.y + field.padSize.y / 2 + food.size / 2};
  throwing.to = {field.platformCentre.x, field.platformCentre.y + field.platformSize.y / 2 + food.size / 2};
  throwing.mass = food.mass;
  throwing.force = food.force;
  return SwipeFor(throwing);
}

// Moves an object along the demonstrated swipe: 0 at its parent's origin (the waiting piece), 1 where
// the finger lets go. View units become canvas units for the window's shape at every frame.
AnimProperty AlongSwipe(Vec2 swipe) {
  return [swipe](GameObject& o, float along) {
    const Canvas* canvas = Canvas::Of(o);
    const float unit = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 drag{swipe.x * Screen::size().x / unit, swipe.y * Screen::size().y / unit};
    o.transform().localPosition = {drag.x * along, drag.y * along, 0};
  };
}

// How far along the swipe the finger is when the in-out-sine drag has covered `fraction` of it.
float DragTimeFor(float fraction) {
  return std::acos(1 - 2 * fraction) / std::numbers::pi_v<float>;
}

GameObject& AddPinned(World& world, const char* name, GameObject& canvas, const std::string& tag,
                      const std::string& fallback, Vec2 worldOffset) {
  GameObject& o = AddUiObject(world, name, canvas, {kCentre, {0, 0}, {10, 10}});
  HintPin& pin = o.AddComponent<HintPin>();
  pin.followTag = tag;
  pin.fallbackTag = fallback;
  pin.worldOffset = worldOffset;
  return o;
}

// Stage 1: a hand presses on the waiting piece, drags up and over towards the platform, and lets go;
// dots stay behind where it passed.
AnimState SwipeHint(World& world, GameObject& canvas) {
  constexpr float kLength = 2.8f, kPress = 0.45f, kDrag = 0.9f, kGone = 2.1f;
  GameObject& root = AddPinned(world, "Swipe Hint", canvas, "", "SpawnPoint", {0, 0});
  root.GetComponent<HintPin>()->followPiece = HintPin::Piece::kLive;
  root.GetComponent<HintPin>()->onlyWhilePieceWaits = true;
  const Vec2 swipe = DemonstratedSwipe();
  AnimState state{"swipe", kLength, {root}, {}};
  for (const float f : {0.25f, 0.5f, 0.75f, 1.0f}) {
    GameObject& dot = AddUiObject(world, "Swipe Trail", root, {kCentre, {0, 0}, {18, 18}});
    AddPanel(dot, look::kWhite, 9);
    const float passed = kPress + kDrag * DragTimeFor(f);
    state.tracks.push_back(Track(dot, AlongSwipe(swipe), {{0, f}}));
    state.tracks.push_back(Track(
        dot, anim::Alpha, {{0, 0}, {passed, 0}, {passed + 0.1f, 0.85f}, {kGone, 0.85f}, {kGone + 0.3f, 0}}));
  }
  Image& hand =
      AddPicture(world, "Swipe Hand", root, {kCentre, {0, 0}, {kHandSize, kHandSize}, kFingertip}, "hand");
  GameObject& h = hand.gameObject();
  h.transform().localRotation = -20;
  state.tracks.push_back(Track(h, AlongSwipe(swipe), {{0, 0}, {kPress, 0}, {kPress + kDrag, 1}}));
  state.tracks.push_back(Track(h, anim::Alpha, {{0, 0}, {0.2f, 1}, {kGone - 0.3f, 1}, {kGone, 0}}));
  state.tracks.push_back(Track(
      h, anim::Scale,
      {{0, 1.15f}, {0.25f, 1.15f}, {kPress, 0.9f}, {kPress + kDrag, 0.9f}, {kPress + kDrag + 0.2f, 1.1f}}));
  return state;
}

// Stage 2: a ring lies on the platform where a piece should land, and a hand points down at it.
AnimState AimHint(World& world, GameObject& canvas) {
  constexpr float kLength = 1.6f;
  const PlayFieldLayout& field = GamePlayField();
  GameObject& root = AddPinned(world, "Aim Hint", canvas, "Platform", "", {0, field.platformSize.y / 2});
  GameObject& flat = AddUiObject(world, "Aim Ring Holder", root, {kCentre, {0, 0}, {10, 10}});
  flat.transform().localScale = {1, 0.42f, 1};  // the ring lies flat on the board
  GameObject& ring = AddPicture(world, "Aim Ring", flat, {kCentre, {0, 0}, {230, 230}}, "ring").gameObject();
  GameObject& hand =
      AddPicture(world, "Aim Hand", root, {kCentre, {0, 140}, {kHandSize, kHandSize}}, "hand").gameObject();
  hand.transform().localRotation = 180;
  return {"aim",
          kLength,
          {root},
          {Track(ring, anim::Scale, {{0, 0.85f}, {kLength / 2, 1.05f}, {kLength, 0.85f}}),
           Track(ring, anim::Alpha, {{0, 0.95f}, {kLength / 2, 0.7f}, {kLength, 0.95f}}),
           Track(hand, anim::PositionY, {{0, 150}, {kLength / 2, 100}, {kLength, 150}})}};
}

// Stage 3: an arrow of three triangles climbs over the top of the tower, one after another.
AnimState HeightHint(World& world, GameObject& canvas) {
  constexpr float kLength = 1.5f, kFrom = -150, kTo = 90;
  const PlayFieldLayout& field = GamePlayField();
  GameObject& root = AddPinned(world, "Height Hint", canvas, "", "Platform", {0, field.platformSize.y / 2});
  root.GetComponent<HintPin>()->followPiece = HintPin::Piece::kTowerTop;
  AnimState state{"height", kLength, {root}, {}};
  for (int k = 0; k < 3; ++k) {
    GameObject& t =
        AddPicture(world, "Height Arrow", root, {kCentre, {0, 0}, {64, 64}}, "triangle").gameObject();
    const float phase = static_cast<float>(k) / 3;
    state.tracks.push_back(
        Cycle(t, anim::PositionY, kLength, phase, [](float u) { return kFrom + (kTo - kFrom) * u; }));
    state.tracks.push_back(Cycle(t, anim::Alpha, kLength, phase,
                                 [](float u) { return std::sin(u * std::numbers::pi_v<float>); }));
  }
  return state;
}

// Stage 5: a ring pulses around the food counter, and a hand below points up at it.
AnimState CounterHint(World& world, GameObject& canvas, GameObject& foodCounter) {
  constexpr float kLength = 1.4f;
  GameObject& root = AddUiObject(world, "Counter Hint", canvas, {kCentre, {0, 0}, {10, 10}});
  root.AddComponent<HintPin>().followUi = foodCounter;
  // The ring's hole is a little wider than the badge, so the ring circles it rather than covers it.
  GameObject& ring =
      AddPicture(world, "Counter Ring", root, {kCentre, {0, 0}, {206, 206}}, "ring").gameObject();
  // Below and to the right of the badge, pointing up at it, clear of the hint text.
  GameObject& hand =
      AddPicture(world, "Counter Hand", root, {kCentre, {118, -118}, {kHandSize, kHandSize}}, "hand")
          .gameObject();
  hand.transform().localRotation = 35;
  return {"assetNum",
          kLength,
          {root},
          {Track(ring, anim::Scale, {{0, 1}, {kLength / 2, 1.08f}, {kLength, 1}}),
           Track(ring, anim::Alpha, {{0, 0.95f}, {kLength / 2, 0.6f}, {kLength, 0.95f}}),
           Track(hand, anim::PositionX, {{0, 128}, {kLength / 2, 108}, {kLength, 128}}),
           Track(hand, anim::PositionY, {{0, -128}, {kLength / 2, -108}, {kLength, -128}})}};
}

struct Overlay {
  TutorialControl& tutorial;
  TriggerAnimator& hints;
  TextLabel& text;
};

Overlay AddTutorialOverlay(World& world, GameObject& foodCounter) {
  // The control sits on the overlay itself: removing its object at the start (no tutorial) and removing
  // the overlay at the end are then one and the same.
  GameObject& canvas = AddCanvas(world, "Tutorial Canvas", 20);
  TriggerAnimator& hints = canvas.AddComponent<TriggerAnimator>();
  hints.AddState({"noAnim", 1, {}, {}});
  hints.AddState(SwipeHint(world, canvas));
  hints.AddState(AimHint(world, canvas));
  hints.AddState(HeightHint(world, canvas));
  hints.AddState(CounterHint(world, canvas, foodCounter));

  // Under the HUD at every window shape, over the sky rather than the field. Wide enough for the longest
  // hint in German on one line; a longer one would wrap rather than be cut.
  GameObject& card = AddUiObject(world, "Tutorial Text Card", canvas, {kTop, {0, -kTextTop}, {500, 84}});
  AddPanel(card, look::kPaper, 42);
  GameObject& textObject = AddUiObject(world, "Tutorial Text", canvas, {kTop, {0, -kTextTop + 2}, {476, 80}});
  TextLabel& text = StyleText(textObject, {.size = 42, .color = look::kCoralDeep, .wrap = true});
  // The greeting shows from the scene's first fill of the texts until the first stage types over it.
  textObject.AddComponent<LocaliseText>(Terms::TUTORIAL_01);
  FadeWith& fade = card.AddComponent<FadeWith>();
  fade.label = text;
  fade.alpha = 0.92f;
  fade.hideWhenEmpty = true;
  SeeThroughOverTower& seeThrough = textObject.AddComponent<SeeThroughOverTower>();
  seeThrough.text = text;
  seeThrough.card = card;

  TutorialControl& tutorial = canvas.AddComponent<TutorialControl>();
  tutorial.animator = hints;
  tutorial.tutorialCanvas = canvas;
  tutorial.tutorialText = text;
  canvas.AddComponent<HideAtGameOver>();
  return {tutorial, hints, text};
}

// A label with its localised text on a card that fades with it.
TextLabel& AddExplainCard(World& world, const char* name, GameObject& parent, const UiPlace& place,
                          Terms term, const TextStyle& style, const char* tag) {
  GameObject& card = AddUiObject(world, name, parent, place);
  card.SetTag(tag);
  AddPanel(card, look::kPaper, 30);
  GameObject& textObject = AddUiObject(world, std::string(name) + " Text", card,
                                       {kCentre, {0, 0}, {place.size.x - 28, place.size.y - 12}});
  TextLabel& text = StyleText(textObject, style);
  textObject.AddComponent<LocaliseText>(term);
  FadeWith& fade = card.AddComponent<FadeWith>();
  fade.label = text;
  fade.alpha = 0.92f;
  return text;
}

}  // namespace

TutorialObjects AddTutorial(World& world, const TutorialPlaces& places) {
  const Overlay overlay = AddTutorialOverlay(world, places.foodCounter);

  GameObject& canvas = AddCanvas(world, "Endless Explain Canvas", 19);
  EndlessModeExplain& explain = canvas.AddComponent<EndlessModeExplain>();
  // The welcome texts stand below the pointer, which hangs from the fan under the HUD's right card.
  // One line each, drawn smaller where a language's words are wider than the card ("Willkommen zum
  // Endlos-Modus" is).
  TextLabel& welcome = AddExplainCard(world, "Endless Welcome", canvas, {kTop, {0, -kWelcomeTop}, {490, 66}},
                                      Terms::ENDLESS_MODE_EXPLAINATION_01, {.size = 29, .color = look::kInk},
                                      "EndlessModeStuff");
  TextLabel& food = AddExplainCard(world, "Endless Food", canvas, {kTop, {0, -kWelcomeTop - 76}, {490, 60}},
                                   Terms::ENDLESS_MODE_EXPLAINATION_02, {.size = 27, .color = explain.alphaOn},
                                   "EndlessModeStuff");
  welcome.shrinkToFit = food.shrinkToFit = true;
  explain.text1 = welcome;
  explain.text2 = food;

  // The pointer at the end-game button: an arrow right under it, and the text to their left. Both follow
  // the button, which peeks out of the folded fan while the pointer shows (and moves with the fan when
  // the player opens it). The arrow stays on the button; the card hides while the open fan leaves it no
  // room on the screen, rather than cover the fan's other buttons.
  GameObject& pointer = AddUiObject(world, "End Game Pointer", canvas, {kCentre, {0, 0}, {10, 10}});
  HintPin& pin = pointer.AddComponent<HintPin>();
  pin.followUi = places.endGameButton.gameObject();
  pin.canvasOffset = {0, kArrowBelow};
  Image& arrow = AddPicture(world, "End Game Arrow", pointer, {kCentre, {0, 0}, {76, 76}}, "hand");
  arrow.gameObject().SetTag("EndlessModeStuff2");
  arrow.color = explain.alphaOn;  // the explanation's start makes it transparent where it must be
  explain.arrowIcon = arrow;
  GameObject& cardPlace = AddUiObject(world, "End Game Explain Place", canvas, {kCentre, {0, 0}, {10, 10}});
  HintPin& cardPin = cardPlace.AddComponent<HintPin>();
  cardPin.followUi = places.endGameButton.gameObject();
  cardPin.canvasOffset = kPointerCardOffset;
  cardPin.margin = {kPointerCardSize.x / 2 + 5, kPointerCardSize.y / 2 + 5};
  cardPin.hideWhenCramped = true;
  explain.text3 = AddExplainCard(world, "End Game Explain", cardPlace, {kCentre, {0, 0}, kPointerCardSize},
                                 Terms::ENDLESS_MODE_EXPLAINATION_03,
                                 {.size = 24, .color = explain.alphaOn, .wrap = true}, "EndlessModeStuff2");
  EndGamePeek& peek = canvas.AddComponent<EndGamePeek>();
  peek.pointerText = explain.text3;
  peek.endGameButton = places.endGameButton.gameObject();
  peek.peekX = -InGameSettings::kItemSpacing;
  canvas.AddComponent<HideAtGameOver>();
  return {overlay.tutorial, overlay.hints, overlay.text, explain, pointer};
}

}  // namespace tt
