// --press on its own: presses made in time order whatever the order given, each once, as a click the
// button hears; one line for a press that finds no button and for each the run ended before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/press_queue.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Clicks : public Component {
 public:
  void Play() { heard.push_back("Play"); }
  void Back() { heard.push_back("Back"); }
  std::vector<std::string> heard;
};

class PressQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    GameObject& c = world.CreateObject("Canvas");
    c.AddComponent<Canvas>();
    clicks = &world.CreateObject("Clicks").AddComponent<Clicks>();
    MakeButton<&Clicks::Play>(c, "Play", {0, 100});
    MakeButton<&Clicks::Back>(c, "Back", {0, -100});
  }
  template <auto Method>
  void MakeButton(GameObject& canvas, const char* name, Vec2 at) {
    GameObject& o = world.CreateObject(name);
    o.SetParent(&canvas);
    UIRect& r = o.AddComponent<UIRect>();
    r.sizeDelta = {120, 60};
    r.SetAnchoredPosition(at);
    o.AddComponent<Button>().Bind<Method>(clicks);
  }
  // The frame stamped `t`, with the presses due by then made just before it, as the headless loop does.
  std::vector<std::string> FrameAt(PressQueue& queue, double t) {
    std::vector<std::string> errors = queue.BeforeFrame(world, t);
    world.RunFrame(1.0 / 60);
    return errors;
  }

  World world;
  Clicks* clicks = nullptr;
};

TEST_F(PressQueueTest, PressesComeInTimeOrderEachOnceAndOnlyWhenDue) {
  PressQueue queue({{"Back", 2.0}, {"Play", 1.0}, {"Nowhere", 1.5}, {"Play", 5.0}});
  EXPECT_THAT(FrameAt(queue, 0.5), IsEmpty());
  EXPECT_THAT(clicks->heard, IsEmpty()) << "nothing is due yet";

  // A frame stamped a hair before the press's time still makes it (the times are sums of frame steps).
  EXPECT_THAT(FrameAt(queue, 1.0 - 1e-7), IsEmpty());
  EXPECT_THAT(clicks->heard, ElementsAre("Play"));
  EXPECT_THAT(FrameAt(queue, 1.2), IsEmpty());
  EXPECT_THAT(clicks->heard, ElementsAre("Play")) << "a press is made once";

  const std::vector<std::string> errors = FrameAt(queue, 2.5);
  ASSERT_THAT(errors, ::testing::SizeIs(1));
  EXPECT_THAT(errors[0], HasSubstr("--press Nowhere@1.5"));
  EXPECT_THAT(errors[0], HasSubstr("at 2.5 s"));
  EXPECT_THAT(clicks->heard, ElementsAre("Play", "Back")) << "a press that fails does not hold up the next";
  EXPECT_FALSE(queue.empty());

  const std::vector<std::string> missed = queue.Missed(3);
  ASSERT_THAT(missed, ::testing::SizeIs(1));
  EXPECT_THAT(missed[0], HasSubstr("--press Play@5"));
  EXPECT_THAT(missed[0], HasSubstr("the run ended at 3 s, before it"));

  EXPECT_THAT(FrameAt(queue, 5), IsEmpty());
  EXPECT_THAT(clicks->heard, ElementsAre("Play", "Back", "Play"));
  EXPECT_TRUE(queue.empty());
  EXPECT_THAT(queue.Missed(6), IsEmpty());
}

}  // namespace
}  // namespace tt
