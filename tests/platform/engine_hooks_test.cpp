// The frame and the contact calls pass over components whose classes do not override the moment; a
// class that overrides it, itself or through a base between it and Component, is still called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace tt {
namespace {

std::vector<std::string> calls;

class Quiet : public Component {};
class Ticks : public Component {
 public:
  void Update() override { calls.push_back("Ticks.Update"); }
};
class TicksToo : public Ticks {};  // inherits the override
class Steps : public Component {
 public:
  void FixedUpdate() override { calls.push_back("Steps.FixedUpdate"); }
};
class Hears : public Component {
 public:
  void OnTriggerExit(GameObject&) override { calls.push_back("Hears.OnTriggerExit"); }
};

TEST(EngineHooks, EachClassKnowsTheMomentsItOverrides) {
  struct Case {
    std::uint8_t hooks, expected;
  };
  const Case cases[] = {
      {HooksOf<Component>(), 0},
      {HooksOf<Quiet>(), 0},
      {HooksOf<Ticks>(), kHookUpdate},
      {HooksOf<TicksToo>(), kHookUpdate},
      {HooksOf<Steps>(), kHookFixedUpdate},
      {HooksOf<Hears>(), kHookContacts},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].hooks, cases[i].expected) << "case " << i;
}

TEST(EngineHooks, OverriddenMomentsRunInOrderEvenBesideQuietOnes) {
  calls.clear();
  World world;
  GameObject& quiet = world.CreateObject("quiet only");
  quiet.AddComponent<Quiet>();
  GameObject& mixed = world.CreateObject("mixed");
  mixed.AddComponent<Quiet>();
  mixed.AddComponent<TicksToo>();
  mixed.AddComponent<Steps>();
  world.RunFrame(0.02);  // exactly one physics step
  EXPECT_EQ(calls, (std::vector<std::string>{"Steps.FixedUpdate", "Ticks.Update"}));

  // A quiet object that later gets a component with a moment is called from then on.
  calls.clear();
  quiet.AddComponent<Ticks>();
  world.RunFrame(0.02);  // the new component starts in this frame
  world.RunFrame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"Steps.FixedUpdate", "Ticks.Update", "Ticks.Update",
                                             "Steps.FixedUpdate", "Ticks.Update", "Ticks.Update"}));
}

// Acts only below a height, as the pieces' out-of-world check does, and says so.
class ActsBelow : public Component {
 public:
  static constexpr float kHeight = -5;
  void Update() override {
    calls.push_back(gameObject().name() + (transform().position().y < kHeight ? " acts" : " looks"));
  }
  float UpdateOnlyBelow() const override { return kHeight; }
};

// The frame passes over such an Update while its object, a root, stands at or above the height (where it
// would only look); below it, and on an object under a parent whatever its own place says, it is called.
TEST(EngineHooks, AnUpdateThatActsOnlyBelowAHeightIsCalledOnlyWhereItCouldAct) {
  struct Case {
    const char* name;
    float y;
    bool underParent;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"above", 3, false, {}},
      {"at", ActsBelow::kHeight, false, {}},
      {"below", -6, false, {"below acts"}},
      {"child", 3, true, {"child looks"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& o = world.CreateObject(c.name);
    if (c.underParent) o.SetParent(&parent);
    o.transform().localPosition = {0, c.y, 0};
    o.AddComponent<ActsBelow>();
    o.AddComponent<Ticks>();  // beside it on the same object, called as ever
    world.RunFrame(0.02);
    std::vector<std::string> expected = c.expected;
    expected.push_back("Ticks.Update");
    EXPECT_EQ(calls, expected);
  }
}

}  // namespace
}  // namespace tt
