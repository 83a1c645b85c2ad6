// The labels of the mode's best in the real game scene, on the HUD's mode card and on the game-over card:
// a game of a mode that keeps a best shows that best under its name and under the height reached; a
// tutorial keeps none, so neither label shows, rather than repeat "height:" beside the tower's own height.
#include <gtest/gtest.h>

#include <string>

#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text_label.h"
#include "support/progress.h"
#include "support/tutorial_scene.h"

namespace tt {
namespace {

const TextLabel& Label(const World& world, const char* name) {
  const GameObject* o = world.FindByName(name);
  EXPECT_NE(o, nullptr) << name;
  return *o->GetComponent<TextLabel>();
}

bool Shown(const TextLabel& label) {
  return label.gameObject().activeInHierarchy() && label.enabled;
}

TEST(ModeBestLabels, ShowTheModesBestOnlyInGamesThatKeepOne) {
  struct Case {
    const char* type;
    float foods;
    const char* best;  // what the best labels read, or nullptr: not shown
  };
  const Case cases[] = {
      {"short", 20, "best:  2.5"},
      {"long", 50, "best:  4"},
      {"endless", 0, "best:  7.25"},
      {"tutorial", 20, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = true,
                          .endlessModeExplained = true,
                          .bestHeight_SHORT = 2.5f,
                          .bestHeight_LONG = 4,
                          .bestHeight_ENDLESS = 7.25f});
    testing::SetGame({.resultHeight = 1.5f});  // the game before
    testing::TutorialScene scene;
    scene.Load(c.type, c.foods);
    scene.RunTo(1);

    const TextLabel& modeName = Label(scene.world, "Game Type");
    const TextLabel& hudBest = Label(scene.world, "Mode Best Height");
    EXPECT_TRUE(Shown(modeName));
    EXPECT_FALSE(modeName.text().empty());
    ASSERT_EQ(Shown(hudBest), c.best != nullptr);
    if (c.best) {
      EXPECT_EQ(hudBest.text(), c.best);
    }

    events::TurnCounter::OnZeroTurns.Raise();
    scene.RunTo(3);
    const TextLabel& reached = Label(scene.world, "Height Reached");
    const TextLabel& cardBest = Label(scene.world, "Mode Best On Screen");
    EXPECT_TRUE(Shown(reached));
    EXPECT_EQ(reached.text().rfind("height:", 0), 0u) << reached.text();
    ASSERT_EQ(Shown(cardBest), c.best != nullptr);
    if (c.best) {
      EXPECT_EQ(cardBest.text(), c.best);
    }
    EXPECT_EQ(scene.world.FindByName("Game Over Divider")->activeInHierarchy(), c.best != nullptr);
  }
}

}  // namespace
}  // namespace tt
