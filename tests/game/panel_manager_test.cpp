// The win screen's switch and its two buttons' events, and the mark on the language buttons.
#include <gtest/gtest.h>

#include "core/events.h"
#include "core/static_data.h"
#include "menus/language_choice_mark.h"
#include "menus/panel_manager.h"
#include "platform/engine/world.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// The switch event reaches the panel manager, which turns its win screen on or off. The expected
// list covers both button calls in one run, so it fixes the order within each call as well as the
// arguments.
TEST(PanelManager, SwitchesTheWinScreenAndRaisesItsButtonsEventsInOrder) {
  testing::TraceCapture trace;
  World world;
  GameObject& win = world.CreateObject("Win Screen");
  win.SetActive(false);
  PanelManager& panels = world.CreateObject("Panels").AddComponent<PanelManager>();
  panels.winScreen = win;
  events::PanelManager::OnWinScreenSwitch.Raise(true);
  EXPECT_TRUE(win.activeSelf());
  // Drops the line left by the raise above, so that the list starts with the buttons' own events.
  trace.Clear();
  panels.PlayAgainButton();
  EXPECT_FALSE(win.activeSelf());
  panels.PlayButton();
  std::vector<std::string> raised;
  for (const auto& l : trace.Lines("event"))
    raised.push_back(l["name"].get<std::string>() + l["args"].dump());
  EXPECT_EQ(raised, (std::vector<std::string>{
                        "PanelManager.OnWinScreenSwitch[false]", "PanelManager.OnPlayButton[]",
                        "PanelManager.OnMainMenuSwitch[false]", "PanelManager.OnPlayButton[]"}));
  // The frame after Destroy lets the removal take effect before the event is raised again. The
  // last raise has no expectation: it passes by returning normally.
  world.Destroy(win);
  world.RunFrame(0.02);
  events::PanelManager::OnWinScreenSwitch.Raise(true);  // the screen is gone: nothing to switch
}

TEST(LanguageChoiceMark, MarksTheLanguageInUseWhichIsEnglishForAnyOtherName) {
  testing::ResetSharedState();
  struct Case {
    const char* stored;
    bool english, german;
  };
  // Each row is checked against both names, so exactly one button carries the mark; French has no
  // button here and falls back to English.
  const Case cases[] = {
      {"English", true, false}, {"German", false, true}, {"", true, false}, {"French", true, false}};
  for (const Case& c : cases) {
    testing::SetProgress({.language = c.stored});
    EXPECT_EQ(LanguageChoiceMark::InUse("English"), c.english) << c.stored;
    EXPECT_EQ(LanguageChoiceMark::InUse("German"), c.german) << c.stored;
  }
  testing::SetProgress({.language = testing::kNoLanguage});
  EXPECT_TRUE(LanguageChoiceMark::InUse("English")) << "before any language is known";
}

}  // namespace
}  // namespace tt
