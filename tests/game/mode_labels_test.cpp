// The best-height and game-type labels: which value and text each shows, and when it refreshes.
#include <gtest/gtest.h>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "scoring/game_type_text.h"
#include "scoring/load_best_height.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// Puts a label and the component that fills it on a fresh object, runs one frame so that the
// component starts, and compares the text. The best heights, the last result and the current game
// are shared state, so a test sets them before it builds the label. A later change to them reaches
// the best-height label when the highscore event is raised.
class ModeLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
    // The bests and the last result all differ, so the number in a label tells which value it
    // took.
    testing::SetProgress({.bestHeight_SHORT = 3.5f, .bestHeight_LONG = 12.35f, .bestHeight_ENDLESS = 0});
    testing::SetGame({.resultHeight = 2.25f});
  }
  TextLabel& BestLabel(const std::string& scoreType, bool current) {
    TextLabel* label = nullptr;
    world.Build([&](World& w) {
      GameObject& o = w.CreateObject("best " + scoreType);
      label = &o.AddComponent<TextLabel>();
      LoadBestHeight& l = o.AddComponent<LoadBestHeight>();
      // The fields are set inside the build step, before the frame that starts the component and
      // makes it choose its text.
      l.scoreType = GameModeNamed(scoreType);
      l.getCurrentGameType = current;
    });
    world.RunFrame(0.02);  // starts
    return *label;
  }
  World world;
};

TEST_F(ModeLabels, BestHeightLabelShowsTheStoredBestOfItsType) {
  struct Case {
    const char* scoreType;
    bool current;
    const char* gameType;  // nullptr: no game chosen yet this run
    const char* shown;
  };
  // With the current flag set, the game's mode decides and the label's own type is ignored:
  // "short" in a tutorial shows the last height, 2.25, and not the short best of 3.5. Without it
  // the game doesn't matter, so "long" during an endless game shows 12.35. A best of 0 still
  // counts as a best.
  const Case cases[] = {
      {"short", false, nullptr, "best:  3.5"},      {"long", false, "endless", "best:  12.35"},
      {"endless", false, nullptr, "best:  0"},      {"", true, "long", "best:  12.35"},
      {"short", true, "tutorial", "height:  2.25"}, {"short", true, nullptr, "height:  2.25"},
      {"Long", false, nullptr, "height:  2.25"},  // compared exactly
  };
  for (const Case& c : cases) {
    if (c.gameType) {
      testing::SetGame({.mode = GameModeNamed(c.gameType)});
    } else {
      // Setting the mode alone must leave the 2.25 from SetUp in place, since the rows without a
      // best read it.
      testing::SetGame({.mode = testing::kNoMode});
    }
    EXPECT_EQ(BestLabel(c.scoreType, c.current).text(), c.shown)
        << c.scoreType << " / " << (c.gameType ? c.gameType : "none");
  }
}

TEST_F(ModeLabels, BestHeightLabelRefreshesWhenAResultIsPosted) {
  testing::SetGame({.mode = GameMode::Short});
  TextLabel& label = BestLabel("", true);
  testing::SetProgress({.bestHeight_SHORT = 4.75f});
  // The new best is already in memory, yet the label keeps its old text until the event is raised.
  EXPECT_EQ(label.text(), "best:  3.5");
  events::HighscorePoster::OnHighscoreUpdated.Raise();
  EXPECT_EQ(label.text(), "best:  4.75");
}

TEST_F(ModeLabels, GameTypeTextShowsTheLocalisedNameOnce) {
  // The unknown name "other" must end as an empty text, so the placeholder from the scene is
  // replaced even when there is no name to show.
  const std::pair<const char*, const char*> cases[] = {
      {"tutorial", "tutorial"}, {"short", "short"}, {"long", "long"}, {"endless", "endless"}, {"other", ""}};
  for (const auto& [type, shown] : cases) {
    testing::SetGame({.mode = GameModeNamed(type)});
    TextLabel* label = nullptr;
    world.Build([&](World& w) {
      GameObject& o = w.CreateObject("type");
      label = &o.AddComponent<TextLabel>("from the scene");
      o.AddComponent<GameTypeText>();
    });
    world.RunFrame(0.02);
    EXPECT_EQ(label->text(), shown) << type;
  }
}

}  // namespace
}  // namespace tt
