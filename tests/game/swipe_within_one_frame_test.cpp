// Presses that arrive faster than the frames (a fast flick, a slow phone): the real pointer, the button
// layer and the swipe reader together. A swipe measures from where the press went down to where it went
// up, whatever frames the events fall into; two presses never merge into one; a press on a button stays
// the button's even when it goes down and up within one frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/events.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "support/gameplay_test_world.h"

namespace tt {
namespace {

class Shots : public Component {
 public:
  Shots() { ListenWhileActive<&Shots::Shot>(events::InputControl::OnShoot); }
  void Shot(Vec2 swipe) { taken.push_back(swipe); }
  std::vector<Vec2> taken;
};

// The game scene's share of input: the camera, the swipe reader, and a 100 x 100 button in the middle
// of the 540 x 960 screen, with the pointer and the button layer in front of them.
class FastInput : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameplayState();
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.Build([&](World& w) {
      GameObject& camera = w.CreateObject("Main Camera");
      camera.SetTag("MainCamera");
      camera.transform().localPosition = {0, 0, -10};
      camera.AddComponent<Camera>().orthographicSize = 5;
      GameObject& canvas = w.CreateObject("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& button = w.CreateObject("Button");
      button.SetParent(&canvas);
      button.AddComponent<UIRect>().sizeDelta = {100, 100};
      button.AddComponent<Button>().AddListener(button.life(), [this] { ++clicks; });
      w.CreateObject("Input").AddComponent<InputControl>();
      shots = &w.CreateObject("Shots").AddComponent<Shots>();
    });
  }
  void TearDown() override { testing::ResetGameplayState(); }

  World world;
  Shots* shots = nullptr;
  int clicks = 0;
};

struct Fed {
  char what;  // 'P'ress, 'M'ove, 'R'elease
  Vec2 at;    // screen pixels
};

constexpr Vec2 kOnButton{270, 480}, kOffButton{270, 100};

TEST_F(FastInput, EachPressIsMeasuredFromWhereItWentDownToWhereItWentUp) {
  struct Case {
    const char* name;
    std::vector<std::vector<Fed>> frames;  // what arrives before each frame
    std::vector<Vec2> shots;               // in view units
    int clicks;
  };
  const Case cases[] = {
      {"press, drag and release within one frame",
       {{{'P', {54, 96}}, {'M', {200, 300}}, {'R', {324, 336}}}},
       {{0.5f, 0.25f}},
       0},
      {"a mouse moving on after its release in the same frame",
       {{{'P', {54, 96}}, {'R', {324, 336}}, {'M', {540, 960}}}},
       {{0.5f, 0.25f}},
       0},
      {"two whole flicks within one frame are two throws",
       {{{'P', {54, 96}}, {'R', {324, 336}}, {'P', {108, 192}}, {'M', {0, 0}}, {'R', {540, 960}}}, {}},
       {{0.5f, 0.25f}, {0.8f, 0.8f}},
       0},
      {"a release and the next whole flick in one frame",
       {{{'P', {54, 96}}}, {{'R', {324, 336}}, {'P', {540, 960}}, {'R', {0, 0}}}, {}},
       {{0.5f, 0.25f}, {-1, -1}},
       0},
      {"a tap on the button within one frame clicks it and throws nothing",
       {{{'P', kOnButton}, {'R', kOnButton}}},
       {},
       1},
      {"a press on the button dragged off within one frame: neither a click nor a throw",
       {{{'P', kOnButton}, {'M', kOffButton}, {'R', kOffButton}}},
       {},
       0},
      {"a flick from elsewhere that ends on the button throws and never clicks",
       {{{'P', kOffButton}, {'R', kOnButton}}},
       {{0, 0.395833f}},
       0},
      {"a button tap and a flick within one frame: each gets its own",
       {{{'P', kOnButton}, {'R', kOnButton}, {'P', {54, 96}}, {'R', {324, 336}}}, {}},
       {{0.5f, 0.25f}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shots->taken.clear();
    clicks = 0;
    for (const std::vector<Fed>& frame : c.frames) {
      for (const Fed& e : frame) {
        if (e.what == 'P') Pointer::Press(world, e.at);
        if (e.what == 'M') Pointer::Move(world, e.at);
        if (e.what == 'R') Pointer::Release(world, e.at);
      }
      Tower::Of(world).ReportRest(true);  // the piece is at rest again before every frame
      world.RunFrame(0.02);
    }
    Tower::Of(world).ReportRest(true);
    world.RunFrame(0.02);  // and one frame more: nothing may still be waiting to throw
    ASSERT_EQ(shots->taken.size(), c.shots.size());
    for (std::size_t i = 0; i < c.shots.size(); ++i) {
      EXPECT_NEAR(shots->taken[i].x, c.shots[i].x, 1e-5) << "shot " << i;
      EXPECT_NEAR(shots->taken[i].y, c.shots[i].y, 1e-5) << "shot " << i;
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

}  // namespace
}  // namespace tt
