// A whole tutorial through the real binary on fresh progress, played by the bot: every stage in the
// trace with its text in the chosen language, the achievement, the flag on disk, and no zoom meanwhile.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "presentation/camera_control.h"
#include "services/gpgs_ids.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;

bool IsNumberText(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return true;
}

TEST(TutorialRun, TheBotPlaysAWholeTutorialThroughEveryStageInEitherLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> texts;  // of stages 1, 2, 3, 5, 6
    std::string greeting;            // on the hint label before stage 1
  };
  const Case cases[] = {
      {"English",
       {Menu_ENGLISH::TUTORIAL_02, Menu_ENGLISH::TUTORIAL_03, Menu_ENGLISH::TUTORIAL_04,
        Menu_ENGLISH::TUTORIAL_05, ""},
       Menu_ENGLISH::TUTORIAL_01},
      {"German",
       {Menu_GERMAN::TUTORIAL_02, Menu_GERMAN::TUTORIAL_03, Menu_GERMAN::TUTORIAL_04,
        Menu_GERMAN::TUTORIAL_05, ""},
       Menu_GERMAN::TUTORIAL_01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    testing::TempFolder data;
    const auto run =
        testing::RunTottertop("--headless --scene 1 --mode tutorial --autoplay --seed 3 --language " +
                              std::string(c.language) + " --trace - --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<int> stages;
    std::vector<std::string> texts, steps;
    double endedAt = -1, unlockedAt = -1, gameOverAt = -1, greetedAt = -1, stage1At = -1;
    std::vector<float> zoomsInTutorial;  // the zoom targets logged before the tutorial ended
    int swipesHeard = 0;
    std::istringstream in(run.out);
    for (std::string l; std::getline(in, l);) {
      const json line = json::parse(l);
      const double t = line["t"];
      if (line["kind"] == "text" && line["object"] == "Tutorial Text" && line["text"] == c.greeting &&
          greetedAt < 0)
        greetedAt = t;
      if (line["kind"] == "tutorial" && line.contains("stage")) {
        if (stage1At < 0) stage1At = t;
        stages.push_back(line["stage"]);
        texts.push_back(line["text"]);
      }
      if (line["kind"] == "tutorial" && line.contains("step")) steps.push_back(line["step"]);
      if (line["kind"] == "tutorial" && line.value("step", "") == "ended") endedAt = t;
      if (line["kind"] == "service" && line["op"] == "unlock" &&
          line["id"] == GPGSIds::achievement_escape_tutorial_purgatory)
        unlockedAt = t;
      if (line["kind"] == "event" && line["name"] == "GameOverScreen.OnGameOver") gameOverAt = t;
      if (line["kind"] == "event" && line["name"] == "TutorialControl.OnSwipe") ++swipesHeard;
      if (line["kind"] == "log" && IsNumberText(line["text"]) && endedAt < 0)
        zoomsInTutorial.push_back(std::stof(line["text"].get<std::string>()));
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(texts, c.texts);
    // The greeting is on screen from the scene's start until the first hint types over it, 3 s later.
    EXPECT_GE(greetedAt, 0) << "the greeting is shown";
    EXPECT_LT(greetedAt, 0.1);
    EXPECT_GE(stage1At - greetedAt, 2.9);
    EXPECT_EQ(steps, (std::vector<std::string>{"ending", "ended"}));
    EXPECT_EQ(swipesHeard, 1)
        << "the bot's third swipe moves the tutorial on, and the tutorial is off after it";
    EXPECT_GT(endedAt, 0);
    EXPECT_EQ(unlockedAt, endedAt);
    EXPECT_GT(gameOverAt, endedAt) << "the tutorial is done before its game ends";
    // While the tutorial runs the camera keeps still until the tower grows behind the HUD: a zoom then
    // only widens the view, to a size for a tower that reaches the cards along the top.
    for (std::size_t i = 0; i < zoomsInTutorial.size(); ++i) {
      EXPECT_GE(zoomsInTutorial[i], CameraControl::ZoomFor(6.4f)) << i;
      if (i > 0) {
        EXPECT_GT(zoomsInTutorial[i], zoomsInTutorial[i - 1]) << i;
      }
    }

    const json prefs = json::parse(std::ifstream(data / "prefs.json"));
    EXPECT_EQ(prefs["entries"][StaticData::Key("tutorialShown")]["value"], 1);
  }
}

}  // namespace
}  // namespace tt
