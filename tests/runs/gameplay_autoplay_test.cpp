// The autoplay bot: its aim, and whole headless games played by it through the real binary.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/autoplay_bot.h"
#include "autoplay/swipe_planner.h"
#include "core/current_game.h"
#include "core/events.h"
#include "core/game_modes.h"
#include "support/gameplay_test_world.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

TEST(SwipePlanner, TheArcPassesThroughTheTargetAfterRisingByTheClearance) {
  struct Case {
    const char* name;
    ThrowProblem problem;
  };
  const Case cases[] = {
      {"up and over to the right", {{-2, -4}, {1, -3}, 1, 9.81f, 15, 1}},
      {"down onto a lower target", {{-2, 1}, {1.5f, -3}, 2, 9.81f, 10, 0.5f}},
      {"back to the left, high above", {{2, -4}, {-1, 3}, 0.5f, 20, 8, 2}},
      {"straight up", {{0, 0}, {0, 2}, 1, 9.81f, 15, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ThrowProblem& p = c.problem;
    const Vec2 v = LaunchVelocity(p);
    // The top of the arc.
    const float apex = p.from.y + v.y * v.y / (2 * p.gravity);
    EXPECT_NEAR(apex, std::max(p.from.y, p.to.y) + p.clearance, 1e-3);
    // Where it comes down through the target's height, it is at the target's x.
    const float fall = std::sqrt(2 * p.gravity * (apex - p.to.y));
    const float t = (v.y + fall) / p.gravity;
    EXPECT_NEAR(p.from.x + v.x * t, p.to.x, 1e-3);
    // The swipe's impulse gives exactly that velocity.
    const Vec2 swipe = SwipeFor(p);
    EXPECT_NEAR(swipe.x * p.force / p.mass, v.x, 1e-4);
    EXPECT_NEAR(swipe.y * p.force / p.mass, v.y, 1e-4);
  }
}

TEST(SwipePlanner, AnUnusableProblemGivesNoSwipe) {
  const ThrowProblem noGravity{{0, 0}, {1, 0}, 1, 0, 10, 1};
  const ThrowProblem noForce{{0, 0}, {1, 0}, 1, 9.81f, 0, 1};
  EXPECT_EQ(SwipeFor(noGravity).x, 0);
  EXPECT_EQ(SwipeFor(noGravity).y, 0);
  EXPECT_EQ(SwipeFor(noForce).x, 0);
  EXPECT_EQ(SwipeFor(noForce).y, 0);
}

// The platform is 3 wide with its top at y = -3.5 and its middle at x = 1.2; tower pieces stand as
// objects only (the aim reads where they are, not how they move).
TEST(AutoplayAim, LaysAFootOfThreePiecesOnThePlatformThenAimsAtTheTopNearTheBalanceLine) {
  struct Case {
    const char* name;
    std::vector<Vec2> tower;
    Vec2 target;
  };
  const float floor = -3.5f + 0.5f;  // a landing piece's centre, half a piece above the platform
  const Case cases[] = {
      {"no tower: the middle of the platform", {}, {1.2f, floor}},
      {"the middle taken: the near side", {{1.25f, -3}}, {0.25f, floor}},
      {"the near side taken: the far side", {{1.2f, -3}, {0.2f, -3}}, {2.15f, floor}},
      {"a piece already on top is not in the foot", {{1.2f, -3}, {1.2f, -2}}, {0.25f, floor}},
      {"a foot of three: above its top, over the mean", {{0.2f, -3}, {1.2f, -3}, {2.2f, -3}}, {1.2f, -2}},
      {"a leaning tower: no further than 0.3 from the top piece",
       {{0.2f, -3}, {1.2f, -3}, {2.2f, -3}, {2.4f, -2}, {2.6f, -1}},
       {2.3f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetGameplayState();
    testing::GameplayWorld field;
    GameObject& platform = field.world.CreateObject("Platform");
    platform.SetTag("Platform");
    platform.transform().localPosition = {1.2f, -3.75f, 0};
    platform.AddComponent<BoxCollider2D>(Vec2{3, 0.5f});
    for (const Vec2 at : c.tower) {
      GameObject& piece = field.world.CreateObject("Tower piece");
      field.tower().TakeIn(piece);
      piece.transform().localPosition = {at.x, at.y, 0};
    }
    AutoplayBot& bot = field.world.CreateObject("Bot").AddComponent<AutoplayBot>(1);
    field.Step();
    Vec2 target;
    ASSERT_TRUE(bot.FindTarget(&target));
    EXPECT_NEAR(target.x, c.target.x, 1e-4);
    EXPECT_NEAR(target.y, c.target.y, 1e-4);
  }
}

// What the run asks at its time limit: a finite game that the bot has not yet ended the run after.
TEST(AutoplayGame, KnowsWhileAFiniteGameIsUnfinished) {
  struct Case {
    GameMode mode;
    bool unfinishedWhilePlayed;
  };
  const Case cases[] = {{GameMode::Short, true}, {GameMode::Long, true}, {GameMode::Tutorial, true},
                        {GameMode::Endless, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeName(c.mode)));
    testing::ResetGameplayState();
    testing::GameplayWorld field;
    AutoplayBot& bot = field.world.CreateObject("Bot").AddComponent<AutoplayBot>(1);
    field.Step();
    EXPECT_FALSE(bot.FiniteGameUnfinished()) << "no game yet";
    CurrentGame::Choose(c.mode);
    events::GameManager::OnGameStart.Raise();
    EXPECT_EQ(bot.FiniteGameUnfinished(), c.unfinishedWhilePlayed);
    field.Step(100);
    EXPECT_EQ(bot.FiniteGameUnfinished(), c.unfinishedWhilePlayed);
    events::TurnCounter::OnZeroTurns.Raise();  // the food ran out (or the end button)
    EXPECT_TRUE(field.StepUntil([&] { return field.world.quitRequested(); }, AutoplayBot::kQuitAfterGameOver + 0.5));
    EXPECT_FALSE(bot.FiniteGameUnfinished());
  }
  testing::ResetGameplayState();
}

TEST(AutoplayAim, HasNothingToAimAtWithoutPlatformOrTower) {
  testing::ResetGameplayState();
  testing::GameplayWorld field;
  AutoplayBot& bot = field.world.CreateObject("Bot").AddComponent<AutoplayBot>(1);
  field.Step();
  Vec2 target;
  EXPECT_FALSE(bot.FindTarget(&target));
}

std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(testing::ReadText(file));
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<double> RaiseTimes(const std::vector<nlohmann::json>& trace, const std::string& name) {
  std::vector<double> times;
  for (const auto& l : trace)
    if (l["kind"] == "event" && l["name"] == name) times.push_back(l["t"]);
  return times;
}

struct Played {
  std::vector<nlohmann::json> trace;
  std::string text;  // the trace file, with the run's folder written as "<folder>"
  int status = -1;
};

Played PlayHeadless(const std::string& mode, int seed, const std::string& extra = "",
                    const std::string& hand = "") {
  testing::TempFolder folder;
  const std::filesystem::path data = folder / "data", trace = folder / "trace.jsonl";
  const testing::RunResult run = testing::RunTottertop(
      "--headless --scene 1 --mode " + mode + " --autoplay " + hand + " --seed " + std::to_string(seed) +
      " --data-dir " + data.string() + " --trace " + trace.string() + " " + extra);
  Played played;
  played.status = run.status;
  played.text = testing::ReadText(trace);
  // The data folder is the only thing that differs between two runs.
  for (std::size_t at; (at = played.text.find(folder.path().string())) != std::string::npos;)
    played.text.replace(at, folder.path().string().size(), "<folder>");
  played.trace = ReadTrace(trace);
  return played;
}

TEST(AutoplayGame, AShortGameShowsTwentyPiecesEndsTwoSecondsAfterThePastLastAttemptAndStopsByItself) {
  const Played game = PlayHeadless("short", 1);
  ASSERT_EQ(game.status, 0);
  int spawned = 0;
  std::vector<std::string> counter;
  for (const auto& l : game.trace) {
    if (l["kind"] == "event" && l["name"] == "AudioControl.OnPlaySound" && l["args"][0] == 5) ++spawned;
    if (l["kind"] == "text" && l["object"] == "Food Counter") counter.push_back(l["text"]);
  }
  EXPECT_EQ(spawned, 20);
  std::vector<std::string> expected = {"20", "20"};
  for (int n = 19; n >= 0; --n)
    expected.push_back(std::to_string(n));
  expected.push_back("0");  // the attempt past the last food
  // Later attempts (tower pieces falling out after the end) keep showing "0".
  ASSERT_GE(counter.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(counter.begin(), counter.begin() + static_cast<long>(expected.size())),
            expected);

  const std::vector<double> attempts = RaiseTimes(game.trace, "TurnCounter.OnDecreaseTurns");
  const std::vector<double> zero = RaiseTimes(game.trace, "TurnCounter.OnZeroTurns");
  ASSERT_GE(attempts.size(), 21u);
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_NEAR(zero[0], attempts[20] + 2, 1.0 / 60 + 1e-9);
  EXPECT_GE(RaiseTimes(game.trace, "InputControl.OnShoot").size(), 1u);
  // Ended by the bot a few seconds after the game, long before the headless limit.
  EXPECT_LT(game.trace.back()["t"].get<double>(), zero[0] + 4);
}

TEST(AutoplayGame, TheSameSeedPlaysTheSameGameAndAnotherSeedAnotherOne) {
  const Played a = PlayHeadless("short", 7), b = PlayHeadless("short", 7), c = PlayHeadless("short", 8);
  auto shots = [](const Played& p) {
    std::vector<std::string> s;
    for (const auto& l : p.trace)
      if (l["kind"] == "event" && l["name"] == "InputControl.OnShoot") s.push_back(l.dump());
    return s;
  };
  EXPECT_EQ(a.text, b.text);
  EXPECT_FALSE(shots(a).empty());
  EXPECT_NE(shots(a), shots(c));
}

TEST(AutoplayGame, TheHumanLikeHandPlaysAGameOfItsOwnThatItsSeedReplays) {
  const Played steady = PlayHeadless("short", 4), a = PlayHeadless("short", 4, "", "human"),
               b = PlayHeadless("short", 4, "", "human");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.text, b.text);
  const std::vector<double> shots = RaiseTimes(a.trace, "InputControl.OnShoot");
  EXPECT_GE(shots.size(), 20u) << "every piece thrown";
  EXPECT_EQ(RaiseTimes(a.trace, "TurnCounter.OnZeroTurns").size(), 1u) << "played to its end";
  EXPECT_NE(shots, RaiseTimes(steady.trace, "InputControl.OnShoot"));
}

// An endless game ended with its button still brings pieces to the pad, behind the game-over card, where
// a person's swipe throws nothing: the bot, which in a run with presses does not quit, throws none
// either once the game is over.
TEST(AutoplayGame, ThrowsNothingAfterTheGameIsOver) {
  const Played game = PlayHeadless("endless", 7,
                                   "--seconds 45 --press 'End Game Button@6' --press 'Settings Toggle@30' "
                                   "--press 'End Game Button@31'");
  ASSERT_EQ(game.status, 0);
  const std::vector<double> ended = RaiseTimes(game.trace, "TurnCounter.OnZeroTurns");
  ASSERT_EQ(ended.size(), 1u);
  int before = 0, after = 0, piecesAfter = 0;
  for (const double t : RaiseTimes(game.trace, "InputControl.OnShoot")) (t < ended[0] ? before : after) += 1;
  for (const double t : RaiseTimes(game.trace, "TurnCounter.OnDecreaseTurns")) piecesAfter += t > ended[0];
  EXPECT_GE(before, 3) << "it played until then";
  EXPECT_GE(piecesAfter, 1) << "pieces kept coming after the end, so there was something to throw";
  EXPECT_EQ(after, 0);
}

TEST(AutoplayGame, AnEndlessGameGoesOnUntilTheTimeLimit) {
  const Played game = PlayHeadless("endless", 2, "--seconds 40");
  ASSERT_EQ(game.status, 0);
  EXPECT_TRUE(RaiseTimes(game.trace, "TurnCounter.OnZeroTurns").empty());
  EXPECT_GE(RaiseTimes(game.trace, "TurnCounter.OnDecreaseTurns").size(), 5u);
  EXPECT_GT(game.trace.back()["t"].get<double>(), 35);
}

}  // namespace
}  // namespace tt
