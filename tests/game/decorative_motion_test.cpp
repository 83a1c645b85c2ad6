// The menu's decorations: the background colours per panel, the four sine motions, and the rippling
// letters of the title.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/events.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "presentation/animate_characters.h"
#include "presentation/bg_flair_control.h"
#include "presentation/sine_oscillators.h"

namespace tt {
namespace {

// Advances whole frames of 0.01 s until the world's clock has moved by the given time. The end is
// taken from the current clock, so successive calls add up: 0.3 and then 0.5 leave the world at
// 0.8 s.
void RunFor(World& world, double seconds) {
  const double end = world.clock().time + seconds;
  // Summed steps of 0.01 can land a hair below the end; the 1e-9 slack keeps that rounding from
  // running one frame too many.
  while (world.clock().time + 1e-9 < end)
    world.RunFrame(1.0 / 100);
}

// One control drives two images, one on its own object and one elsewhere, through the names raised
// on the flair event. The steps share one world, so each starts from the colour the previous one
// left.
TEST(BackgroundFlair, EachPanelHasItsColourFadeOutClearsItAndAnUnknownNameKeepsTheLast) {
  World world;
  const Color scene{0.1f, 0.1f, 0.1f, 1}, main{1, 0, 0, 1}, play{0, 1, 0, 1}, settings{0, 0, 1, 1},
      credits{1, 1, 0, 0.5f};
  Image *a = nullptr, *b = nullptr;
  world.Build([&](World& w) {
    GameObject& o = w.CreateObject("Background");
    a = &o.AddComponent<Image>(scene);
    b = &w.CreateObject("Other").AddComponent<Image>(scene);
    BGFlairControl& flair = o.AddComponent<BGFlairControl>();
    flair.main = main;
    flair.play = play;
    flair.settings = settings;
    flair.credits = credits;
    flair.bgs = {*a, *b};
  });
  // Stops partway through the ease; the next wait brings the total to 0.8 s, by when the colour
  // must equal the target exactly.
  RunFor(world, 0.3);
  EXPECT_NE(a->color, main) << "eases from the scene's colour";
  RunFor(world, 0.5);
  EXPECT_EQ(a->color, main) << "its own start asks for the main colour";
  EXPECT_EQ(b->color, main);

  struct Step {
    const char* name;
    Color expected;
  };
  // The order matters: "Play" and the empty name have no colour of their own, so their expected
  // values come from the step before. After "fadeOut" the kept colour is green with alpha 0, not
  // the opaque green of "play".
  const Step steps[] = {
      {"play", play},         {"fadeOut", {0, 1, 0, 0}},  // the colour chosen last, transparent
      {"Play", {0, 1, 0, 0}},                             // not a name: the last colour again
      {"main", main},                                     // alpha included
      {"settings", settings}, {"credits", credits},      {"", credits}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    events::BGFlairControl::OnChangeFlairColor.Raise(s.name);
    // The comparisons are exact, so the ease has to be finished within these 76 frames.
    RunFor(world, 0.76);
    EXPECT_EQ(a->color, s.expected);
    EXPECT_EQ(b->color, s.expected);
  }
}

TEST(SineMotions, FollowTheirFormulasIncludingTheSpeedThatOnlyShiftsThePhase) {
  struct Case {
    double t;
    float speed, amp, offset;
  };
  // The second case tells the two phase rules apart: the angle is 5 * sin((1.3 + 0.4) * 2) = 5 *
  // sin(3.4), about -1.28, while the shift is 5 * sin(1.3 + 0.4 * 2) = 5 * sin(2.1), about 4.32.
  const Case cases[] = {{0, 1, 10, 0}, {1.3, 2, 5, 0.4f}, {7.25, 0, 3, 1.5f}, {100, 0.5f, 12, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_FLOAT_EQ(SinMoveRotate::Angle(c.t, c.speed, c.amp, c.offset, false),
                    c.amp * static_cast<float>(std::sin((c.t + c.offset) * c.speed)));
    EXPECT_FLOAT_EQ(SinMoveRotate::Angle(c.t, c.speed, c.amp, c.offset, true),
                    180 - c.amp * static_cast<float>(std::sin((c.t + c.offset) * c.speed)));
    EXPECT_FLOAT_EQ(SinMoveScale::Scale(c.t, c.speed, c.amp, c.offset),
                    1 + c.amp * static_cast<float>(std::sin(c.t + c.offset * c.speed)));
    EXPECT_FLOAT_EQ(SinMoveX::Shift(c.t, c.speed, c.amp, c.offset),
                    c.amp * static_cast<float>(std::sin(c.t + c.offset * c.speed)));
  }
  // A pulse with speed 0 still pulses, once every 2π s; a sway with speed 0 stands still.
  EXPECT_NE(SinMoveScale::Scale(1, 0, 0.1f, 0), 1);
  EXPECT_NEAR(SinMoveScale::Scale(1 + 2 * M_PI, 0, 0.1f, 0), SinMoveScale::Scale(1, 0, 0.1f, 0), 1e-5);
  EXPECT_EQ(SinMoveRotate::Angle(3, 0, 10, 0.7f, false), 0);
  EXPECT_EQ(SinMoveRotate::Angle(3, 0, 10, 0.7f, true), 180);
}

// All four motions share one object, so the test also shows that the x and y motions each leave
// the other's axis alone.
TEST(SineMotions, MoveTheirRectangleAroundWhereTheSceneSetIt) {
  World world;
  GameObject* o = nullptr;
  world.Build([&](World& w) {
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    o = &w.CreateObject("Decoration");
    o->SetParent(&canvas);
    UIRect& rect = o->AddComponent<UIRect>();
    rect.SetAnchoredPosition({40, -25});
    o->transform().localRotation = 33;
    o->AddComponent<SinMoveX>().sinXAmp = 8;
    o->AddComponent<SinMoveY>().sinYAmp = 6;
    o->AddComponent<SinMoveScale>().sinSizeAmp = 0.2f;
    SinMoveRotate& sway = o->AddComponent<SinMoveRotate>();
    sway.sinRotAmp = 15;
    sway.sinRotSpeed = 3;
  });
  RunFor(world, 1.0);
  // The expected values use the clock's own time, not the nominal 1.0 s, so rounding in the summed
  // frames does not count as an error. Near t = 1 the x position is about 40 + 8 * 0.84 = 46.7.
  const double t = world.clock().time;
  const Vec2 at = o->GetComponent<UIRect>()->anchoredPosition();
  EXPECT_NEAR(at.x, 40 + 8 * std::sin(t), 1e-3);
  EXPECT_NEAR(at.y, -25 + 6 * std::sin(t), 1e-3);
  EXPECT_NEAR(o->transform().localScale.x, 1 + 0.2 * std::sin(t), 1e-4);
  EXPECT_EQ(o->transform().localScale.z, 0) << "the depth scale is set to 0";
  EXPECT_NEAR(o->transform().rotation(), 15 * std::sin(t * 3), 1e-3) << "set, not added to the scene's 33";
}

// The string collection is shared by the whole process: it is filled before each test and emptied
// after it, so a term one test overwrites does not reach the next.
class Title : public ::testing::Test {
 protected:
  void SetUp() override { MenuLocaliser::stringCollection = Menu_ENGLISH::terms; }
  void TearDown() override { MenuLocaliser::stringCollection = {}; }

  // The label belongs to the fixture's world, so the returned reference holds only while that
  // world keeps the object.
  TextLabel& Build(Terms term) {
    TextLabel* label = nullptr;
    world.Build([&](World& w) {
      GameObject& o = w.CreateObject("Title");
      label = &o.AddComponent<TextLabel>("from the scene");
      o.AddComponent<AnimateCharacters>().term = term;
    });
    return *label;
  }
  World world;
};

TEST_F(Title, ATenthOfASecondInItRipplesFiftyOneSlotsInAlternatingPulseAndAWave) {
  TextLabel& label = Build(Terms::GAME_TITLE);
  RunFor(world, 0.1);  // it starts in the first frame, at 0.01 s
  EXPECT_EQ(label.text(), "from the scene") << "nothing before the delayed call";
  // The delay counts from the start at 0.01 s, so the text is due at 0.11 s, one frame after the
  // wait above.
  world.RunFrame(0.01);
  EXPECT_EQ(label.text(), Menu_ENGLISH::GAME_TITLE);
  // Started i seconds into a 1 s back-and-forth pulse: even slots at normal size, odd ones at 1.3.
  for (int i : {0, 2, 8, 50})
    EXPECT_NEAR(label.CharScale(i), 1.0f, 0.01f) << i;
  for (int i : {1, 3, 7, 49})
    EXPECT_NEAR(label.CharScale(i), 1.3f, 0.01f) << i;
  // The rise: slot i starts i / 50 s into a 0.5 s loop: slot 0 at the bottom, slot 25 at the top
  // (0.5 s: one way done), slot 50 back at the bottom.
  EXPECT_NEAR(label.CharOffsetY(0), 0, 0.05f);
  EXPECT_NEAR(label.CharOffsetY(25), 10, 0.05f);
  EXPECT_NEAR(label.CharOffsetY(50), 0, 0.05f);
  // Slot 12 starts 0.24 s into the 0.5 s rise, just under halfway, so it must lie near the middle
  // of the 0 to 10 range; the wide bounds do not fix the exact curve.
  EXPECT_GT(label.CharOffsetY(12), 3);
  EXPECT_LT(label.CharOffsetY(12), 7);
  EXPECT_EQ(label.CharOffsetY(51), 0) << "no slot past the 51st moves";
  EXPECT_EQ(label.CharScale(60), 1);
  EXPECT_EQ(AnimateCharacters::RisePhase(25, 51), 0.5f);
  // With one slot, dividing by the count less one would be 0 / 0; the phase must be 0 instead.
  EXPECT_EQ(AnimateCharacters::RisePhase(0, 1), 0);
}

TEST_F(Title, ALongerTextHasOnlyItsFirstFiftyOneLettersAnimated) {
  // Replaces the term before any frame runs, so the delayed call finds 70 letters, more than the
  // 51 slots.
  MenuLocaliser::stringCollection[static_cast<int>(Terms::PLAY_BUTTON)] = std::string(70, 'x');
  TextLabel& label = Build(Terms::PLAY_BUTTON);
  RunFor(world, 0.5);
  EXPECT_EQ(label.CharacterCount(), 70);
  // Slot 50 is the last animated one; at 0.5 s, about 0.39 s after the ripple began, it is partway
  // through its rise and so off zero.
  EXPECT_NE(label.CharOffsetY(50), 0);
  EXPECT_EQ(label.CharOffsetY(51), 0);
  EXPECT_EQ(label.CharScale(69), 1);
}

}  // namespace
}  // namespace tt
