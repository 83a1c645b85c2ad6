// A new player's first endless game through the real binary, on fresh progress: the tick the
// explanation points at puts the explanation away and the game goes on; and an endless game ended
// before any piece joined its tower posts, counts and unlocks nothing, while what was saved stays.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;

struct TracedRun {
  std::vector<json> lines;

  // The times of every raise of the event.
  std::vector<double> Raises(const std::string& name) const {
    std::vector<double> at;
    for (const json& l : lines)
      if (l["kind"] == "event" && l["name"] == name) at.push_back(l["t"].get<double>());
    return at;
  }
  int ServiceCalls(const std::string& op) const {
    int n = 0;
    for (const json& l : lines)
      n += l["kind"] == "service" && l["op"] == op;
    return n;
  }
};

TracedRun Play(const testing::TempFolder& data, const std::string& flags) {
  const auto r = testing::RunTottertop("--headless --scene 1 --mode endless --seed 7 --trace - --data-dir " +
                                       data.path().string() + " " + flags);
  EXPECT_EQ(r.status, 0) << r.err;
  TracedRun run;
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);)
    run.lines.push_back(json::parse(l));
  return run;
}

json Stored(const testing::TempFolder& data, const std::string& name) {
  std::ifstream file(data.path() / "prefs.json");
  const json prefs = json::parse(file);
  const std::string key = StaticData::Key(name);
  return prefs["entries"].contains(key) ? prefs["entries"][key]["value"] : json();
}

TEST(EndlessExplanationRun, TheTickItPointsAtClosesItAndTheGameGoesOn) {
  testing::TempFolder data;
  // At 6 s the pointer and the peeking tick show. Later the player opens the fan and ends the game
  // with the same button, which by then ends games again.
  const TracedRun run = Play(data,
                       "--autoplay --seconds 40 --press 'End Game Button@6' --press 'Settings Toggle@30' "
                       "--press 'End Game Button@31'");
  const std::vector<double> closed = run.Raises("EndlessModeExplain.OnCloseExplanation");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_NEAR(closed[0], 6, 0.05);
  const std::vector<double> ended = run.Raises("TurnCounter.OnZeroTurns");
  ASSERT_EQ(ended.size(), 1u) << "the tick during the explanation did not end the game";
  EXPECT_NEAR(ended[0], 31, 0.05);

  // The game went on between the two: pieces were thrown and the explanation was stored as seen at
  // the close, not when it would have run out at 12.5 s.
  int throwsBetween = 0;
  for (const double t : run.Raises("InputControl.OnShoot"))
    throwsBetween += t > closed[0] && t < ended[0];
  EXPECT_GE(throwsBetween, 3);
  bool savedAtClose = false;
  for (const json& l : run.lines)
    savedAtClose |= l["kind"] == "save" && l["t"].get<double>() >= closed[0] &&
                    l["t"].get<double>() < closed[0] + 0.1;
  EXPECT_TRUE(savedAtClose);
  EXPECT_EQ(Stored(data, "endlessModeExplained"), 1);

  // A real game with a tower: posted and counted.
  EXPECT_EQ(run.Raises("HighscorePoster.OnPostHighscore").size(), 1u);
  EXPECT_EQ(Stored(data, "totalGamesPlayed"), 1);
}

TEST(EndlessExplanationRun, AnEndlessGameEndedBeforeAnyPieceJoinedPostsNothing) {
  testing::TempFolder data;
  // No bot, so the first piece waits on the pad: the player closes the explanation and ends the game.
  const TracedRun run = Play(data,
                       "--seconds 12 --press 'End Game Button@6' --press 'Settings Toggle@8' "
                       "--press 'End Game Button@9'");
  ASSERT_EQ(run.Raises("EndlessModeExplain.OnCloseExplanation").size(), 1u);
  ASSERT_EQ(run.Raises("GameOverScreen.OnGameOver").size(), 1u) << "the game did end";
  EXPECT_TRUE(run.Raises("HighscorePoster.OnPostHighscore").empty());
  EXPECT_EQ(run.ServiceCalls("unlock"), 0);
  EXPECT_EQ(run.ServiceCalls("score"), 0);
  EXPECT_EQ(Stored(data, "totalGamesPlayed"), 0) << "an empty endless game is not counted";
  EXPECT_EQ(Stored(data, "endlessModeExplained"), 1) << "what was saved stays";
}

}  // namespace
}  // namespace tt
