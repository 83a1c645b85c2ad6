// The end of a game: the post of the result with its achievements and leaderboard, the game-over
// screen's message, count and curtain, and the single sign-in per run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "menus/game_over_screen.h"
#include "platform/engine/world.h"
#include "platform/files/background_writer.h"
#include "platform/platform_context.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/local_games_client.h"
#include "platform/services/recording_games_client.h"
#include "services/google_play_init.h"
#include "services/gpgs_ids.h"
#include "services/highscore_poster.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Raises the game's events against a small hand-built world and checks what the recording games
// client, the in-memory store and the trace took down. The fixture wires one poster and one
// game-over screen, so a raised game over travels from the screen to the poster and on to the
// services within the raise. What is tweened or delayed needs frames, which RunFor supplies. The
// on-disk test swaps in real files and a busy writer thread. The sign-in tests build their own
// worlds, because they depend on when a world begins and ends.
class EndOfGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world member exists but is still empty here, so the shared state is reset before any
    // component is created.
    testing::ResetSharedState();
    // The message tests compare English text, so the terms are set explicitly after the reset.
    MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
    world.Build([this](World& w) {
      w.CreateObject("poster").AddComponent<HighscorePoster>();
      GameObject& screen = w.CreateObject("screen");
      over = &screen.AddComponent<GameOverScreen>();
      GameObject& bg = w.CreateObject("bg");
      // Starts small so that a test can tell a screen that has not grown yet (0.1) from one that
      // has finished (1).
      bg.transform().localScale = {0.1f, 0.1f, 1};
      over->bg = bg;
      curtain = &w.CreateObject("curtain").AddComponent<Image>(Color::FromBytes(150, 206, 180, 0));
      // Starts disabled and with zero alpha, so both the enabling and the final colour must come
      // from the screen itself.
      curtain->enabled = false;
      over->fullScreenCurtain = *curtain;
      message = &w.CreateObject("message").AddComponent<TextLabel>();
      over->gameOverText = *message;
    });
  }
  // The service calls and the events of one post, in order, as short strings.
  std::vector<std::string> Story() const {
    // An event contributes its name, a service call its operation and id, and a score also its
    // number, as in "score leaderboard_short 350". Other kinds of trace line are dropped. A call
    // without an id keeps the trailing space.
    std::vector<std::string> story;
    for (const auto& l : trace.Lines()) {
      if (l["kind"] == "event") story.push_back(l["name"].get<std::string>());
      if (l["kind"] == "service")
        story.push_back(l["op"].get<std::string>() + " " + l.value("id", "") +
                        (l["op"] == "score" ? " " + std::to_string(l["score"].get<long>()) : ""));
    }
    return story;
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    // The small tolerance absorbs rounding in the summed frame times. Without it, 0.15 s, which is
    // 9 frames, could stop a hair short of the end and run a tenth.
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }

  MemoryPreferenceStore store;
  RecordingGamesClient games;
  // Holds pointers to the store and the client, so it is declared after them. Members are
  // destroyed in reverse order, so the world goes first, while the context is still in place.
  ScopedPlatformContext context{&store, &games};
  testing::TraceCapture trace;
  World world;
  GameOverScreen* over = nullptr;
  Image* curtain = nullptr;
  TextLabel* message = nullptr;
};

TEST_F(EndOfGame, AShortGamePostsInOrder) {
  testing::SetGame({.mode = GameMode::Short, .resultHeight = 3.5f});
  testing::SetProgress({.bestHeight_SHORT = 2});
  events::GameOverScreen::OnGameOver.Raise();
  // No frame is run before this, so the whole chain has to complete inside the raise. The height
  // 3.5 is reported as 350, and the unlocks come before the score.
  EXPECT_EQ(Story(),
            (std::vector<std::string>{"GameOverScreen.OnGameOver", "AudioControl.OnPlaySound",
                                      "HighscorePoster.OnPostHighscore", "unlock achievement_threes_a_crowd",
                                      "unlock achievement_short_and_sweet",
                                      "HighscorePoster.OnHighscoreUpdated", "score leaderboard_short 350"}));
  // 3.5 beats the stored 2 and replaces it.
  EXPECT_EQ(StaticData::BestHeight(GameMode::Short).value(), 3.5f);
  EXPECT_EQ(message->text(), "you're out of food");
}

TEST_F(EndOfGame, ThresholdsBoardsAndTruncation) {
  struct Bests {
    float shortGame, longGame, endless;
    bool operator==(const Bests&) const = default;
  };
  struct Case {
    const char* type;
    float score;
    Bests before;
    std::vector<std::string> unlocks;
    std::string board;
    long reported;
    Bests after;
  };
  // The height thresholds are exclusive: 3.0 does not unlock achievement_threes_a_crowd and 10.0
  // does not unlock achievement_is_that_even_possible, while 12 does. The score is the height
  // times 100 with the fraction cut, so 2.999 gives 299. A type that matches no board still sends
  // a score, with an empty id, and leaves all three bests alone.
  const Case cases[] = {
      {"short", 3.0f, {0, 0, 0}, {"achievement_short_and_sweet"}, "leaderboard_short", 300, {3, 0, 0}},
      {"long",
       10.0f,
       {0, 12, 0},
       {"achievement_threes_a_crowd", "achievement_now_were_getting_somewhere",
        "achievement_professional_stacker", "achievement_long_play"},
       "leaderboard_long",
       1000,
       {0, 12, 0}},  // below the stored best: reported all the same
      {"endless",
       2.999f,
       {0, 0, 1},
       {"achievement_to_infinity_and_beyond"},
       "leaderboard_endless",
       299,
       {0, 0, 2.999f}},  // truncated, not rounded
      {"endless",
       12,
       {0, 0, 0},
       {"achievement_threes_a_crowd", "achievement_now_were_getting_somewhere",
        "achievement_professional_stacker", "achievement_is_that_even_possible",
        "achievement_to_infinity_and_beyond"},
       "leaderboard_endless",
       1200,
       {0, 0, 12}},
      {"tutorial", 4, {1, 1, 1}, {"achievement_threes_a_crowd"}, "", 400, {1, 1, 1}},
      {"Short", 4, {1, 1, 1}, {"achievement_threes_a_crowd"}, "", 400, {1, 1, 1}},  // no mode: compared
                                                                                    // exactly
  };
  for (const Case& c : cases) {
    testing::ResetSharedState();
    // The client lives for the whole test, so calls from the previous case would otherwise be
    // counted in this one.
    games.ClearCalls();
    // The poster goes by the result it is given, not by the game in play.
    testing::SetGame({.mode = GameMode::Long, .resultHeight = 99});
    testing::SetProgress({.bestHeight_SHORT = c.before.shortGame,
                          .bestHeight_LONG = c.before.longGame,
                          .bestHeight_ENDLESS = c.before.endless});
    events::HighscorePoster::OnPostHighscore.Raise(GameResult{GameModeNamed(c.type), c.score});
    std::vector<std::string> unlocks;
    // "none" and -1 mean that no score call was made, which differs from a call with an empty
    // board id, as the tutorial case expects.
    std::string board = "none";
    long reported = -1;
    for (const auto& call : games.Calls()) {
      if (call.op == "unlock") unlocks.push_back(call.id);
      if (call.op == "score") {
        board = call.id;
        reported = static_cast<long>(call.score);
      }
    }
    EXPECT_EQ(unlocks, c.unlocks) << c.type << " " << c.score;
    EXPECT_EQ(board, c.board) << c.type;
    EXPECT_EQ(reported, c.reported) << c.type << " " << c.score;
    const Bests after{StaticData::BestHeight(GameMode::Short).value(),
                      StaticData::BestHeight(GameMode::Long).value(),
                      StaticData::BestHeight(GameMode::Endless).value()};
    EXPECT_TRUE(after == c.after) << c.type << " " << c.score;
  }
}

TEST_F(EndOfGame, EndlessMessageAndTheScreenGrowsAndCountsTheGame) {
  testing::SetGame({.mode = GameMode::Endless, .resultPieces = 4});
  testing::SetProgress({.totalGamesPlayed = 7});
  events::GameOverScreen::OnGameOver.Raise();
  EXPECT_EQ(message->text(), "game ended");
  // Counted and saved at the end itself, before the screen has started to grow: the result must not
  // wait for the player to leave the screen.
  EXPECT_EQ(StaticData::TotalGamesPlayed(), 8);
  // The count is exact, so the end of the game costs a single flush and setting up the progress
  // costs none.
  EXPECT_EQ(store.FlushCount(), 1);
  EXPECT_EQ(store.GetInt(StaticData::Key("totalGamesPlayed"), 0), 8);
  EXPECT_EQ(world.FindByName("bg")->transform().localScale, Vec3(0.1f, 0.1f, 1));
  RunFor(0.8);
  // Exact equality: the growth has to land on its target within these 48 frames, not merely come
  // close.
  EXPECT_EQ(world.FindByName("bg")->transform().localScale, Vec3(1, 1, 1));
  EXPECT_EQ(StaticData::TotalGamesPlayed(), 8);  // once
  EXPECT_EQ(store.FlushCount(), 1);
}

// The real files and their writer, busy with an earlier save when the game ends (a throw's, still
// syncing): by the time the end has been raised, the next start finds the game on disk, counted, with
// its best height and its leaderboard entry. Handed to the writer and left there, it would still wait
// behind the busy job.
TEST(EndOfGameOnDisk, TheGameIsOnDiskWhenTheEndHasBeenRaised) {
  testing::ResetSharedState();
  MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
  testing::TempFolder folder;
  // Declared before the store and the client that are given its address, so it is destroyed after
  // them.
  BackgroundWriter writer;
  FilePreferenceStore prefs(folder.path());
  LocalGamesClient games(folder.path());
  prefs.WriteThrough(&writer);
  games.WriteThrough(&writer);
  ScopedPlatformContext context{&prefs, &games, false, &writer};
  World world;
  world.Build([](World& w) {
    w.CreateObject("poster").AddComponent<HighscorePoster>();
    // This screen gets no bg, curtain or message, so the game over here runs with those references
    // unset.
    w.CreateObject("screen").AddComponent<GameOverScreen>();
  });
  testing::SetGame({.mode = GameMode::Short, .resultHeight = 3.5f});
  testing::SetProgress({.totalGamesPlayed = 4});

  // Atomic because the writer's thread sets it while the test's thread polls it.
  std::atomic<bool> busy = false;
  writer.Submit(&busy, [&busy] {
    busy = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  });
  // Waits until the job is really running, so that the raise falls within its 200 ms of sleep.
  while (!busy)
    std::this_thread::yield();
  events::GameOverScreen::OnGameOver.Raise();

  SaveFileOptions lookOnly;
  lookOnly.readOnly = true;
  // A second store on the same folder sees what is on disk, not what prefs holds in memory. It is
  // read-only because the first store is still open.
  const FilePreferenceStore next(folder.path(), lookOnly);
  EXPECT_EQ(next.GetInt(StaticData::Key("totalGamesPlayed"), 0), 5);
  EXPECT_EQ(next.GetFloat(StaticData::Key("bestHeight_SHORT"), 0), 3.5f);
  const LocalGamesClient nextGames(folder.path(), lookOnly);
  EXPECT_EQ(nextGames.BestScore(GPGSIds::leaderboard_short), 350);
}

TEST_F(EndOfGame, OnlyTheFiftiethGameUnlocksDedicatedStacker) {
  // The count goes up by one at each end, so these are games 49, 50 and 51. The last shows that
  // the unlock asks for exactly 50, not for at least 50.
  for (int before : {48, 49, 50}) {
    games.ClearCalls();
    testing::SetGame({.mode = GameMode::Tutorial});
    testing::SetProgress({.totalGamesPlayed = before});
    events::GameOverScreen::OnGameOver.Raise();
    RunFor(0.2);
    int dedicated = 0;
    for (const auto& call : games.Calls())
      dedicated += call.op == "unlock" && call.id == "achievement_dedicated_stacker";
    EXPECT_EQ(dedicated, before + 1 == 50 ? 1 : 0) << "game " << before + 1;
  }
}

TEST_F(EndOfGame, LeavingSavesAndCoversTheScreenEvenWithoutAGameOver) {
  events::GameOverScreen::OnTweenOut.Raise();
  // Raising the event does neither thing at once; the save and the curtain both follow within the
  // next 0.15 s.
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_FALSE(curtain->enabled);
  RunFor(0.15);
  EXPECT_EQ(store.FlushCount(), 1);
  EXPECT_TRUE(curtain->enabled);
  RunFor(0.6);
  // By now 0.75 s have passed, and the colour must have reached its end value exactly, starting
  // from zero alpha.
  EXPECT_EQ(curtain->color, GameOverScreen::kCurtainColor);
}

TEST(GamesServiceStart, TheInstanceReadsAsGoneOnceItsRunHasEnded) {
  RecordingGamesClient games;
  MemoryPreferenceStore store;
  ScopedPlatformContext context{&store, &games};
  auto run = [] {
    // Local to the lambda, so the world and its objects are destroyed on return, which is what
    // ends the run.
    World world;
    world.scenes().Register(0, "menu",
                            [](World& w) { w.CreateObject("games").AddComponent<GooglePlayInit>(); });
    world.LoadSceneNow(0);
    EXPECT_NE(GooglePlayInit::onlineServicesInstance.get(), nullptr);
  };
  run();
  EXPECT_EQ(GooglePlayInit::onlineServicesInstance.get(), nullptr);
  run();  // the next run's first copy is the instance again, and signs in
  int signIns = 0;
  for (const auto& call : games.Calls())
    signIns += call.op == "signin";
  // The client outlives both worlds, so it has recorded one sign-in from each.
  EXPECT_EQ(signIns, 2);
}

TEST(GamesServiceStart, SignsInOncePerRunAndLaterCopiesRemoveThemselves) {
  RecordingGamesClient games;
  MemoryPreferenceStore store;
  ScopedPlatformContext context{&store, &games};
  testing::TraceCapture trace;
  World world;
  world.scenes().Register(0, "menu",
                          [](World& w) { w.CreateObject("games").AddComponent<GooglePlayInit>(); });
  world.LoadSceneNow(0);
  GooglePlayInit* first = GooglePlayInit::onlineServicesInstance.get();
  // Has to stop the test: with a null first copy, the comparison after the reload could pass with
  // both sides null.
  ASSERT_NE(first, nullptr);
  // Only requests the load, unlike LoadSceneNow above. The two frames let it happen and let the
  // second copy remove itself.
  world.LoadScene(0);
  world.RunFrame(0.02);
  world.RunFrame(0.02);
  EXPECT_EQ(GooglePlayInit::onlineServicesInstance.get(), first);
  int signIns = 0;
  for (const auto& call : games.Calls())
    signIns += call.op == "signin";
  EXPECT_EQ(signIns, 1);
  // Guards the indexing below, which would read past the end of a shorter list.
  ASSERT_GE(games.Calls().size(), 4u);
  EXPECT_EQ(games.Calls()[0].op, "init");
  EXPECT_EQ(games.Calls()[1].op, "debug");
  EXPECT_EQ(games.Calls()[2].op, "activate");
  EXPECT_EQ(games.Calls()[3].op, "signin");
  EXPECT_FALSE(games.Calls()[3].flag);  // not silent
  EXPECT_EQ(trace.Logs().back(), "Google Play Connection Success");
  EXPECT_EQ(world.ObjectCount(), 1u);  // the copy has gone, the first one survived the load
}

}  // namespace
}  // namespace tt
