// Buttons: a click is a press and a release on the same button; a press on a button belongs to the UI,
// so the game sees no swipe for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace tt {
namespace {

class Clicks : public Component {
 public:
  void Count() { ++count; }
  int count = 0;
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    GameObject& c = world.CreateObject("Canvas");
    c.AddComponent<Canvas>();
    canvas = &c;
    counter = &world.CreateObject("Counter").AddComponent<Clicks>();
    // Canvas scale 1: canvas (0, 0) is pixel (270, 480).
    settings = &MakeButton("Settings", {100, 0});
    replay = &MakeButton("Replay", {100, 0});  // drawn after Settings, on top of it
    replay->gameObject().SetActive(false);
  }
  Button& MakeButton(const char* name, Vec2 at) {
    GameObject& o = world.CreateObject(name);
    o.SetParent(canvas);
    UIRect& r = o.AddComponent<UIRect>();
    r.sizeDelta = {80, 80};
    r.SetAnchoredPosition(at);
    Button& b = o.AddComponent<Button>();
    b.Bind<&Clicks::Count>(counter);
    return b;
  }
  void Frame() { world.RunFrame(1.0 / 60); }

  World world;
  GameObject* canvas = nullptr;
  Clicks* counter = nullptr;
  Button* settings = nullptr;
  Button* replay = nullptr;
};

const Vec2 kOnButton{370, 480};
const Vec2 kOffButton{100, 100};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheButton) {
  struct Case {
    const char* what;
    Vec2 press, release;
    bool sameFrame;
    int clicks;
  };
  const Case cases[] = {
      {"press and release on it", kOnButton, kOnButton + Vec2{20, 20}, false, 1},
      {"a tap inside one frame", kOnButton, kOnButton, true, 1},
      {"dragged off before the release", kOnButton, kOffButton, false, 0},
      {"pressed elsewhere, released on it", kOffButton, kOnButton, false, 0},
  };
  for (const Case& c : cases) {
    counter->count = 0;
    Pointer::Press(world, c.press);
    if (!c.sameFrame) {
      Frame();
      Pointer::Move(world, c.release);
      Frame();
    }
    Pointer::Release(world, c.release);
    Frame();
    Frame();
    EXPECT_EQ(counter->count, c.clicks) << c.what;
  }
}

TEST_F(ButtonTest, APressOnAButtonIsNotASwipe) {
  struct Seen {
    bool captured, down, isDown, up;
  };
  std::vector<Seen> seen;
  auto frame = [&] {
    Frame();
    const PointerState g = UIInput::GamePointer(world);
    seen.push_back({UIInput::PointerCaptured(world), g.wentDown, g.isDown, g.wentUp});
  };
  Pointer::Press(world, kOnButton);
  frame();
  frame();
  Pointer::Release(world, kOnButton);
  frame();
  Pointer::Press(world, kOffButton);  // the next press, on the playing field, is the game's
  frame();
  Pointer::Release(world, kOffButton);
  frame();
  const Seen want[] = {{true, false, false, false},
                       {true, false, false, false},
                       {true, false, false, false},  // the release frame is still the button's
                       {false, true, true, false},
                       {false, false, false, true}};
  ASSERT_EQ(seen.size(), std::size(want));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].captured, want[i].captured) << "frame " << i;
    EXPECT_EQ(seen[i].down, want[i].down) << "frame " << i;
    EXPECT_EQ(seen[i].isDown, want[i].isDown) << "frame " << i;
    EXPECT_EQ(seen[i].up, want[i].up) << "frame " << i;
  }
  EXPECT_EQ(counter->count, 1);
}

TEST_F(ButtonTest, WhichButtonTakesThePress) {
  int replayClicks = 0;
  replay->RemoveAllListeners();
  replay->AddListener(counter->life(), [&] { ++replayClicks; });
  auto tap = [&] {
    Pointer::Press(world, kOnButton);
    Frame();
    Pointer::Release(world, kOnButton);
    Frame();
    Frame();
  };
  replay->gameObject().SetActive(true);
  tap();
  EXPECT_EQ(replayClicks, 1) << "the button drawn on top";
  EXPECT_EQ(counter->count, 0) << "the one below gets nothing";

  replay->interactable = false;
  tap();
  EXPECT_EQ(counter->count, 1) << "a button that does not take presses lets them through";

  replay->gameObject().SetActive(false);
  settings->gameObject().parent()->SetActive(false);
  tap();
  EXPECT_EQ(counter->count, 1) << "a button under an inactive parent is not there";
  EXPECT_FALSE(UIInput::PointerCaptured(world));
}

TEST_F(ButtonTest, EdgeCasesOfAHeldPress) {
  // Looks pressed only while held over it.
  Pointer::Press(world, kOnButton);
  Frame();
  EXPECT_TRUE(settings->IsPressed());
  Pointer::Move(world, kOffButton);
  Frame();
  EXPECT_FALSE(settings->IsPressed());
  EXPECT_TRUE(UIInput::PointerCaptured(world)) << "still the button's press";
  // The button disappears while held: no click, and the press stays the UI's until released.
  settings->gameObject().SetActive(false);
  Pointer::Move(world, kOnButton);
  Frame();
  EXPECT_TRUE(UIInput::PointerCaptured(world));
  settings->gameObject().SetActive(true);
  Pointer::Release(world, kOnButton);
  Frame();
  Frame();
  EXPECT_EQ(counter->count, 0);
  // The app goes to the background mid-press: the pointer forgets it, and so does the UI.
  Pointer::Press(world, kOnButton);
  Frame();
  Pointer::Reset(world);
  Frame();
  EXPECT_FALSE(UIInput::PointerCaptured(world));
  // A listener whose component is gone is skipped; the others still run.
  GameObject& gone = world.CreateObject("Gone");
  Clicks& goneClicks = gone.AddComponent<Clicks>();
  settings->Bind<&Clicks::Count>(&goneClicks);
  world.Destroy(gone);
  Frame();
  settings->Click();
  EXPECT_EQ(counter->count, 1);
}

}  // namespace
}  // namespace tt
