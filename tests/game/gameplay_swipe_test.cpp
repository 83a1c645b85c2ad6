// The swipe: press, drag and release measured in view units, and the aim line drawn in world units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events.h"
#include "core/tutorial_progress.h"
#include "gameplay/flick_power_display.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

class ShotRecorder : public Component {
 public:
  ShotRecorder() {
    ListenWhileActive<&ShotRecorder::Shot>(events::InputControl::OnShoot);
    ListenWhileActive<&ShotRecorder::TutorialSwipe>(events::TutorialControl::OnSwipe);
  }
  void Shot(Vec2 swipe) { shots.push_back(swipe); }
  void TutorialSwipe() { ++tutorialSwipes; }
  std::vector<Vec2> shots;
  int tutorialSwipes = 0;
};

struct PointerEvent {
  char what;  // 'P'ress, 'M'ove, 'R'elease
  Vec2 at;    // screen pixels
};

struct Frame {
  std::vector<PointerEvent> events;
  bool canMove = true;
  bool settingsOpen = false;
};

// Plays the frames through the pointer; the class-wide flags are set before each one.
void Play(testing::GameplayWorld& field, const std::vector<Frame>& frames) {
  for (const Frame& f : frames) {
    for (const PointerEvent& e : f.events) {
      if (e.what == 'P') Pointer::Press(field.world, e.at);
      if (e.what == 'M') Pointer::Move(field.world, e.at);
      if (e.what == 'R') Pointer::Release(field.world, e.at);
    }
    Tower::Of(field.world).ReportRest(f.canMove);
    InGameSettings::settingsOpen = f.settingsOpen;
    field.Step();
  }
}

class Swipe : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetGameplayState(); }
  void TearDown() override { testing::ResetGameplayState(); }
  testing::GameplayWorld field;
};

constexpr Vec2 kCentre{270, 480};  // the middle of the 540 x 960 screen

TEST_F(Swipe, EachAcceptedReleaseThrowsTheSwipeInViewUnits) {
  struct Case {
    const char* name;
    bool tutorialOn;
    int stage;
    std::vector<Frame> frames;
    std::vector<Vec2> shots;
    int swipesCounted;
    int tutorialSwipes;
  };
  const Frame tap{{{'P', kCentre}, {'R', kCentre}}};
  const Case cases[] = {
      {"a tap within one frame", false, 0, {tap}, {{0, 0}}, 0, 0},
      {"a tap over two frames", false, 0, {{{{'P', {100, 100}}}}, {{{'R', {100, 100}}}}}, {{0, 0}}, 0, 0},
      {"a drag: half the width and a quarter of the height",
       false,
       0,
       {{{{'P', {54, 96}}}}, {{{'M', {200, 300}}}}, {{{'R', {324, 336}}}}},
       {{0.5f, 0.25f}},
       0,
       0},
      {"a release while the piece moves is ignored",
       false,
       0,
       {{{{'P', {54, 96}}}}, {{{'R', {324, 336}}}, false}},
       {},
       0,
       0},
      // While the panel is open neither the press nor the release is seen; the later release measures
      // from the press before it opened.
      {"settings open in between",
       false,
       0,
       {{{{'P', {54, 96}}}},
        {{{'R', {540, 960}}}, true, true},
        {{{'P', {540, 960}}}, true, true},
        {{{'R', {108, 192}}}}},
       {{0.1f, 0.1f}},
       0,
       0},
      {"settings open at the press: measured from the origin",
       false,
       0,
       {{{{'P', kCentre}}, true, true}, {{{'R', kCentre}}}},
       {{0.5f, 0.5f}},
       0,
       0},
      // Counted only when accepted; the third accepted one is the first to tell the tutorial.
      {"tutorial stage 1 counts accepted swipes",
       true,
       1,
       {tap, {tap.events, false}, tap, tap, tap},
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
       4,
       2},
      {"tutorial in another stage records nothing", true, 2, {tap, tap, tap}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetGameplayState();
    testing::GameplayWorld fresh;
    GameObject& reader = fresh.world.CreateObject("Input");
    reader.AddComponent<InputControl>();
    ShotRecorder& recorder = reader.AddComponent<ShotRecorder>();
    TutorialProgress::tutorialIsOn = c.tutorialOn;
    TutorialProgress::tutorialStage = c.stage;
    Play(fresh, c.frames);
    ASSERT_EQ(recorder.shots.size(), c.shots.size());
    for (std::size_t i = 0; i < c.shots.size(); ++i) {
      EXPECT_NEAR(recorder.shots[i].x, c.shots[i].x, 1e-6);
      EXPECT_NEAR(recorder.shots[i].y, c.shots[i].y, 1e-6);
    }
    EXPECT_EQ(InputControl::swipes, c.swipesCounted);
    EXPECT_EQ(recorder.tutorialSwipes, c.tutorialSwipes);
  }
}

TEST_F(Swipe, AnAcceptedSwipeClosesTheGateUntilThePieceReportsAgain) {
  GameObject& reader = field.world.CreateObject("Input");
  reader.AddComponent<InputControl>();
  ShotRecorder& recorder = reader.AddComponent<ShotRecorder>();
  Tower::Of(field.world).ReportRest(true);
  Pointer::Press(field.world, kCentre);
  Pointer::Release(field.world, kCentre);
  field.Step();
  EXPECT_FALSE(Tower::Of(field.world).canMove());
  // Nothing sets the flag again (no piece), so a second tap throws nothing.
  Pointer::Press(field.world, kCentre);
  Pointer::Release(field.world, kCentre);
  field.Step();
  EXPECT_EQ(recorder.shots.size(), 1u);
}

TEST_F(Swipe, TheAimLineRunsFromThePressToTheFingerColouredByItsLength) {
  GameObject& aim = field.world.CreateObject("Aim");
  LineRenderer& line = aim.AddComponent<LineRenderer>();
  FlickPowerDisplay& display = aim.AddComponent<FlickPowerDisplay>();
  display.powerGradient = ColorGradient({{0, Color{0, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}});
  field.Step();
  EXPECT_EQ(line.startWidth, 0);
  EXPECT_EQ(line.endWidth, 0);
  EXPECT_EQ(line.numCapVertices, 0);

  struct Case {
    const char* name;
    Vec2 finger;   // screen pixels, the press being at the centre (world origin)
    Vec3 end;      // world point of the finger
    float colour;  // the gradient's grey at length / 10
  };
  const Case cases[] = {
      {"a short drag to the right edge", {540, 480}, {2.8125f, 0, 0}, 0.28125f},
      {"up to the top edge", {270, 960}, {0, 5, 0}, 0.5f},
      {"to the corner", {540, 960}, {2.8125f, 5, 0}, 0.573674f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pointer::Press(field.world, kCentre);
    field.Step();
    EXPECT_EQ(line.endWidth, 0.5f);
    EXPECT_EQ(line.numCapVertices, 10);
    Pointer::Move(field.world, c.finger);
    field.Step();
    EXPECT_NEAR(line.GetPosition(0).x, 0, 1e-5);
    EXPECT_NEAR(line.GetPosition(0).y, 0, 1e-5);
    EXPECT_NEAR(line.GetPosition(1).x, c.end.x, 1e-5);
    EXPECT_NEAR(line.GetPosition(1).y, c.end.y, 1e-5);
    EXPECT_NEAR(line.GetPosition(1).z, 0, 1e-5);
    EXPECT_NEAR(line.startColor.r, c.colour, 1e-4);
    EXPECT_EQ(line.startColor.r, line.endColor.r);
    Pointer::Release(field.world, c.finger);
    field.Step();
    EXPECT_EQ(line.startWidth, 0);
    EXPECT_EQ(line.GetPosition(0).x, 0);
    EXPECT_EQ(line.GetPosition(1).x, 0);
    EXPECT_EQ(line.GetPosition(1).y, 0);
  }
  // From the far corner to the opposite one: 11.47 units, clamped to the gradient's last colour.
  Pointer::Press(field.world, {0, 0});
  field.Step();
  Pointer::Move(field.world, {540, 960});
  field.Step();
  EXPECT_FLOAT_EQ(line.startColor.r, 1.0f);
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// A press that lands on a button belongs to the UI: releasing it clicks the button and throws nothing.
TEST(SwipeAndButtons, APressOnAButtonIsNotASwipe) {
  testing::ResetGameplayState();
  World world;
  world.AddSystem<PointerSystem>();
  world.AddSystem<UISystem>();
  int clicks = 0;
  ShotRecorder* shots = nullptr;
  world.Build([&](World& w) {
    GameObject& camera = w.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = w.CreateObject("Button");
    button.SetParent(&canvas);
    button.AddComponent<UIRect>().sizeDelta = {100, 100};  // the middle of the screen
    button.AddComponent<Button>().AddListener(button.life(), [&] { ++clicks; });
    w.CreateObject("Input").AddComponent<InputControl>();
    shots = &w.CreateObject("Shots").AddComponent<ShotRecorder>();
  });
  Tower::Of(world).ReportRest(true);
  const Vec2 onButton{270, 480}, offButton{270, 100};
  for (auto [press, release] : {std::pair{onButton, offButton}, std::pair{onButton, onButton}}) {
    Pointer::Press(world, press);
    world.RunFrame(0.02);
    Pointer::Release(world, release);
    world.RunFrame(0.02);
  }
  EXPECT_TRUE(shots->shots.empty());
  EXPECT_EQ(clicks, 1);  // released on the button once
  Pointer::Press(world, offButton);
  world.RunFrame(0.02);
  Pointer::Release(world, onButton);
  world.RunFrame(0.02);
  EXPECT_EQ(shots->shots.size(), 1u);  // a press elsewhere is the game's, wherever it ends
  EXPECT_EQ(clicks, 1);
  testing::ResetGameplayState();
}

}  // namespace
}  // namespace tt
