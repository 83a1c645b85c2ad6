/*
 * Tests two games clients: one keeps scores and achievements in a games.json file, the other keeps
 * a list of the calls it received. The local client works in a temporary folder, mostly with a
 * clock that moves on one second per reading, so a stored date tells which call wrote it and
 * expectations can be given as tick numbers. Results are looked for in the client's answers, in
 * the file as a second client or a JSON parser reads it, and in the trace lines of a TraceCapture,
 * which has to exist before the calls it should see. The parameterised suites run one body over
 * tables of scores, broken files and kinds of client.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/games_file_format.h"
#include "platform/services/local_games_client.h"
#include "platform/services/recording_games_client.h"
#include "support/prefs_test_support.h"

namespace tt {

// GoogleTest finds PrintTo through the namespace of the argument's type, so this overload stands
// in tt itself. Inside the unnamed namespace below it would not be found.
void PrintTo(const ScoreEntry& entry, std::ostream* out) {
  *out << entry.score << " at " << entry.date;
}
void PrintTo(const RecordedServiceCall& call, std::ostream* out) {
  *out << call.op << " id=" << call.id << " score=" << call.score << " flag=" << call.flag;
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using testing_support::FolderNames;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TraceCapture;
using testing_support::WriteText;

WallTime Base() {
  using namespace std::chrono;
  // sys_days is midnight UTC, so this is 06:45:00 UTC, the moment of tick 0.
  return sys_days{year{2026} / 12 / 23} + hours{6} + minutes{45};
}

// "2026-12-23T06:45:SSZ" for tick n (n < 60).
std::string DateAt(int tick) {
  char text[32];
  // The text takes 20 characters and its end mark. From tick 60 on it would differ from the clock,
  // which goes on to 06:46:00 while this would print a seconds field of 60.
  std::snprintf(text, sizeof text, "2026-12-23T06:45:%02dZ", tick);
  return text;
}

// Each reading of the clock is one second later than the last, starting at tick `first`.
SaveFileOptions TickingClock(int first = 0) {
  SaveFileOptions options;
  // The counter is shared because the options and their std::function get copied: with a counter
  // held by value, each copy would tick on its own.
  auto tick = std::make_shared<int>(first);
  options.clock = [tick] { return Base() + std::chrono::seconds((*tick)++); };
  return options;
}

// Passes no callback, for the tests that look only at what was stored.
void Report(GamesClient& client, const std::string& id, std::int64_t score) {
  client.ReportScore(score, id, nullptr);
}

// One row of the leaderboard table. The tick in `top` is the position in `scores`, counted from 0,
// and it tells equal scores apart.
struct TopCase {
  const char* name;
  std::vector<std::int64_t> scores;  // reported in this order, one clock tick each
  std::int64_t best;
  std::vector<std::pair<std::int64_t, int>> top;  // score and the tick it was reported at
};
// TopCase belongs to the unnamed namespace, so its PrintTo has to be here too.
void PrintTo(const TopCase& c, std::ostream* out) {
  *out << c.name;
}

class LocalLeaderboard : public ::testing::TestWithParam<TopCase> {};

TEST_P(LocalLeaderboard, KeepsTheBestAndTheTopTenInOrder) {
  TempFolder folder;
  LocalGamesClient client(folder.path(), TickingClock());
  for (std::int64_t score : GetParam().scores)
    Report(client, "tower", score);

  std::vector<ScoreEntry> expected;
  for (const auto& [score, tick] : GetParam().top)
    expected.push_back({score, DateAt(tick)});
  EXPECT_EQ(client.BestScore("tower"), GetParam().best);
  EXPECT_EQ(client.TopScores("tower"), expected);
  // The second client gets no ticking clock, so dates that match can only have come from the file.
  EXPECT_EQ(LocalGamesClient(folder.path()).TopScores("tower"), expected) << "the file holds the same";
}

// The parentheses matter: with braces this would be a list of two numbers, `times` and `score`.
std::vector<std::int64_t> Repeat(std::int64_t score, int times) {
  return std::vector<std::int64_t>(times, score);
}

// Ten reports of 100 fill the table at ticks 0 to 9, and `last` then arrives at tick 10 and has to
// earn its place.
TopCase FullTableThen(const char* name, std::int64_t last, std::vector<std::pair<std::int64_t, int>> top) {
  auto scores = Repeat(100, 10);
  scores.push_back(last);
  return {name, scores, std::max<std::int64_t>(100, last), std::move(top)};
}

// `to` is not included: Hundreds(0, 10) gives the ten entries of ticks 0 to 9.
std::vector<std::pair<std::int64_t, int>> Hundreds(int from, int to) {
  std::vector<std::pair<std::int64_t, int>> top;
  for (int tick = from; tick < to; ++tick)
    top.push_back({100, tick});
  return top;
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LocalLeaderboard,
    ::testing::Values(
        TopCase{"Single", {350}, 350, {{350, 0}}},
        TopCase{"TiesKeepTheEarlierReportFirst", {5, 7, 5, 7}, 7, {{7, 1}, {7, 3}, {5, 0}, {5, 2}}},
        TopCase{"NegativeScores", {-5, -1, -3}, -1, {{-1, 1}, {-3, 2}, {-5, 0}}},
        TopCase{"MoreThanTenKeepsTheTenBest",
                {3, 12, 1, 5, 7, 9, 11, 2, 4, 6, 8, 10},
                12,
                {{12, 1}, {11, 6}, {10, 11}, {9, 5}, {8, 10}, {7, 4}, {6, 9}, {5, 3}, {4, 8}, {3, 0}}},
        FullTableThen("TieWithTheTenthStaysOut", 100, Hundreds(0, 10)),
        FullTableThen("LowerThanTheTenthStaysOut", 99, Hundreds(0, 10)),
        [] {
          // Only the hundreds of ticks 0 to 8 remain. Among equal scores the latest ranks last, so
          // the one from tick 9 makes room for the 101.
          auto top = Hundreds(0, 9);
          top.insert(top.begin(), {101, 10});
          return FullTableThen("NewBestPushesOutTheLast", 101, top);
        }()),
    [](const auto& info) { return std::string(info.param.name); });

// A save's snapshot is copied into storage that held an older (or another) state: it must come out
// equal to the records, whatever it held, with boards and unlocks added, dropped and changed.
TEST(GamesProgress, CopyIntoAnyEarlierStateGivesTheSameRecords) {
  // Builds a state from a number of scores per board and a list of unlocked ids. Counts above ten
  // reach the limit of the table.
  const auto progress = [](std::vector<std::pair<const char*, int>> boards,
                           std::vector<const char*> unlocked) {
    GamesProgress p;
    // n * 7 % 13 gives 0, 7, 1, 8, 2 and so on, with no repeat before n = 13, so the scores are
    // distinct and arrive out of order.
    for (const auto& [board, scores] : boards)
      for (int n = 0; n < scores; ++n)
        p.AddScore(board, n * 7 % 13, DateAt(n));
    // The date comes from the length of the id, so it is the same in every state: "x" gets tick 1
    // and the long identifier tick 27.
    for (const char* id : unlocked)
      p.Unlock(id, DateAt(static_cast<int>(std::string(id).size())));
    return p;
  };
  const GamesProgress states[] = {
      progress({}, {}),
      progress({{"b", 3}}, {"x"}),
      progress({{"a", 12}, {"b", 1}, {"c", 5}}, {"w", "x", "y"}),
      progress({{"b", 11}}, {"long achievement identifier", "z"}),
      progress({{"a", 2}, {"d", 10}}, {}),
  };
  // The text form stands in for an equality check: two states count as equal when they would be
  // written the same.
  const auto text = [](const GamesProgress& p) {
    std::string t;
    WriteGamesText(p, t);
    return t;
  };
  // Every ordered pair is tried, each state with itself included, so 25 copies are checked.
  for (const GamesProgress& before : states) {
    for (const GamesProgress& now : states) {
      // A new snapshot for each pair, so that `before` is the only thing it held.
      GamesProgress snapshot;
      before.CopyInto(snapshot);
      now.CopyInto(snapshot);
      EXPECT_EQ(text(snapshot), text(now)) << "after holding " << text(before);
    }
  }
}

TEST(LocalGamesClient, SavesOnlyWhenSomethingChanges) {
  TempFolder folder;
  LocalGamesClient client(folder.path(), TickingClock());
  TraceCapture capture;
  // Equal scores still take a new place each until the table is full, so all ten of these reports
  // change the file.
  for (int i = 0; i < 10; ++i)
    Report(client, "tower", 100);
  Report(client, "tower", 50);  // no place in the table
  client.UnlockAchievement("first-stack", nullptr);
  client.UnlockAchievement("first-stack", nullptr);  // already unlocked

  const auto saves = capture.Lines("save");
  // Ten reports and the first unlock make 11 saves. The score of 50 and the repeated unlock change
  // nothing and must not write.
  ASSERT_THAT(saves, SizeIs(11));
  for (const auto& line : saves) {
    EXPECT_EQ(line["file"], (folder / "games.json").string());
    EXPECT_EQ(line["ok"], true);
  }
}

TEST(LocalGamesClient, RecordsSurviveAReopen) {
  TempFolder folder;
  {
    // The inner block ends this client before the file is opened again, so what the next one knows
    // comes from the file.
    LocalGamesClient client(folder.path(), TickingClock());
    Report(client, "tower", 350);
    Report(client, "height", 12);
    client.UnlockAchievement("first-stack", nullptr);
  }
  // Starting at tick 40 keeps any date this client might write apart from those of the first one,
  // at ticks 0 to 2.
  LocalGamesClient reopened(folder.path(), TickingClock(40));
  EXPECT_EQ(reopened.BestScore("tower"), 350);
  EXPECT_THAT(reopened.TopScores("height"), ElementsAre(ScoreEntry{12, DateAt(1)}));
  EXPECT_TRUE(reopened.IsUnlocked("first-stack"));
  EXPECT_FALSE(reopened.IsUnlocked("tall-tower"));
  EXPECT_EQ(reopened.BestScore("unknown"), std::nullopt);
  EXPECT_THAT(reopened.TopScores("unknown"), ElementsAre());

  reopened.UnlockAchievement("first-stack", nullptr);
  // The unlock was the third call to read the clock, hence tick 2. A second unlock that overwrote
  // the date would show tick 40 or later.
  EXPECT_EQ(reopened.UnlockedAt("first-stack"), DateAt(2)) << "the first unlock date stays";
  EXPECT_EQ(reopened.UnlockedAt("tall-tower"), std::nullopt);

  const auto document = nlohmann::json::parse(ReadText(folder / "games.json"));
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["leaderboards"]["tower"]["best"], 350);
  EXPECT_EQ(document["achievements"]["first-stack"]["unlocked"], DateAt(2));
}

// `content` is the whole of games.json, and `reason` is a part of the one log line it must cause.
struct CorruptCase {
  const char* name;
  const char* content;
  const char* reason;
};
void PrintTo(const CorruptCase& c, std::ostream* out) {
  *out << c.name;
}

class LocalGamesClientCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(LocalGamesClientCorrupt, KeepsTheFileAsideAndStartsEmpty) {
  TempFolder folder;
  WriteText(folder / "games.json", GetParam().content);
  TraceCapture capture;

  LocalGamesClient client(folder.path(), TickingClock());
  EXPECT_EQ(client.BestScore("tower"), std::nullopt);
  // The suffix is the clock's first reading, tick 0, written without the dashes and colons of the
  // stored dates.
  const std::string aside = "games.json.corrupt-20261223T064500Z";
  ASSERT_THAT(capture.Logs(), SizeIs(1));
  EXPECT_THAT(capture.Logs()[0], HasSubstr(GetParam().reason));
  EXPECT_THAT(capture.Logs()[0], HasSubstr((folder / aside).string()));

  // Saving after a bad start must create a new games.json and leave the file set aside exactly as
  // it was.
  Report(client, "tower", 5);
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("games.json", aside));
  EXPECT_EQ(ReadText(folder / aside), GetParam().content);
}

// The cases fail at different points: the parse, the version, and the two objects the document
// must have. A list under "achievements" is treated like a missing object.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LocalGamesClientCorrupt,
    ::testing::Values(
        CorruptCase{"NotJson", R"({"version":1,"leaderboards":)", "is not valid JSON"},
        CorruptCase{"UnknownVersion", R"({"version":7,"leaderboards":{},"achievements":{}})",
                    "unknown version 7"},
        CorruptCase{"NoLeaderboards", R"({"version":1,"achievements":{}})", R"(no "leaderboards" object)"},
        CorruptCase{"AchievementsAsList", R"({"version":1,"leaderboards":{},"achievements":[]})",
                    R"(no "achievements" object)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalGamesClient, BadRecordCostsOnlyItsOwnId) {
  TempFolder folder;
  // "messy" is valid but unsorted, too long, and its best is below its top score.
  std::string messyTop;
  // Scores 1 to 12 in rising order, each dated with the tick of its own number, so an entry that
  // lost its date in sorting would be noticed.
  for (int score = 1; score <= 12; ++score) {
    messyTop += (score > 1 ? "," : "") + std::string(R"({"score":)") + std::to_string(score) +
                R"(,"date":")" + DateAt(score) + "\"}";
  }
  WriteText(folder / "games.json", R"({"version":1,"leaderboards":{
      "good": {"best":40,"top":[{"score":40,"date":"2026-01-01T00:00:00Z"}]},
      "messy": {"best":3,"top":[)" + messyTop +
                                       R"(]},
      "best_as_text": {"best":"40","top":[]},
      "no_top": {"best":40},
      "entry_without_date": {"best":40,"top":[{"score":40}]},
      "": {"best":1,"top":[]}},
    "achievements":{
      "good": {"unlocked":"2026-01-01T00:00:00Z"},
      "no_date": {},
      "not_an_object": 5}})");
  TraceCapture capture;
  LocalGamesClient client(folder.path(), TickingClock());

  EXPECT_EQ(client.BestScore("good"), 40);
  // The stored best of 3 gives way to the highest score in the table.
  EXPECT_EQ(client.BestScore("messy"), 12);
  const auto messy = client.TopScores("messy");
  ASSERT_THAT(messy, SizeIs(10));
  EXPECT_EQ(messy.front(), (ScoreEntry{12, DateAt(12)}));
  // Ten of the twelve entries stay, 12 down to 3, so 1 and 2 are dropped.
  EXPECT_EQ(messy.back(), (ScoreEntry{3, DateAt(3)}));
  EXPECT_TRUE(client.IsUnlocked("good"));

  for (const char* id : {"best_as_text", "no_top", "entry_without_date", ""}) {
    EXPECT_EQ(client.BestScore(id), std::nullopt) << id;
  }
  for (const char* id : {"no_date", "not_an_object"})
    EXPECT_FALSE(client.IsUnlocked(id)) << id;
  const auto logs = capture.Logs();
  // One line for each bad record: four leaderboards and two achievements. "messy" is put in order
  // without a line of its own.
  EXPECT_THAT(logs, SizeIs(6));
  for (const auto& log : logs)
    EXPECT_THAT(log, HasSubstr("ignoring"));
  // The file itself was readable, so it isn't set aside as in the corrupt cases.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("games.json"));
}

TEST(LocalGamesClient, EmptyIdsAreAnsweredFalseStoreNothingAndLogOncePerKind) {
  TempFolder folder;
  LocalGamesClient client(folder.path(), TickingClock());
  TraceCapture capture;
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  client.ReportScore(10, "", record);
  client.ReportScore(20, "", record);
  client.UnlockAchievement("", record);
  client.UnlockAchievement("", record);

  EXPECT_THAT(answers, ElementsAre(false, false, false, false));
  EXPECT_EQ(client.BestScore(""), std::nullopt);
  EXPECT_FALSE(client.IsUnlocked(""));
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre());
  const auto logs = capture.Lines("log");
  // Each kind of empty id was used twice but is logged once, while all four calls got their
  // answer.
  ASSERT_THAT(logs, SizeIs(2));
  EXPECT_THAT(logs[0].value("text", ""), HasSubstr("empty leaderboard id"));
  EXPECT_THAT(logs[1].value("text", ""), HasSubstr("empty achievement id"));
  // Every tutorial reports its score to no leaderboard: that is a debug line, kept off the console;
  // an achievement without a name is a fault, and warned about.
  EXPECT_FALSE(logs[0].contains("level"));
  EXPECT_EQ(logs[1].value("level", ""), "warning");
}

TEST(LocalGamesClient, AnswersSignInReportAndUnlockAtOnce) {
  TempFolder folder;
  LocalGamesClient client(folder.path(), TickingClock());
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  EXPECT_FALSE(client.SignedIn());
  client.SignIn(record, true);
  EXPECT_TRUE(client.SignedIn());
  client.ReportScore(1, "tower", record);
  client.ReportScore(0, "tower", record);  // accepted even though it is no best
  client.UnlockAchievement("first-stack", record);
  // Nothing runs between the calls and this check, so every callback must have been called inside
  // the method it was passed to.
  EXPECT_THAT(answers, ElementsAre(true, true, true, true));
}

TEST(LocalGamesClient, CallbackMayDestroyTheClient) {
  TempFolder folder;
  auto client = std::make_unique<LocalGamesClient>(folder.path(), TickingClock());
  // The callback deletes the client while its own method is still running. So the client must have
  // finished with its members before it calls back; touching them afterwards would be a use after
  // free.
  client->ReportScore(5, "tower", [&](bool) { client.reset(); });
  EXPECT_EQ(client, nullptr);

  client = std::make_unique<LocalGamesClient>(folder.path(), TickingClock());
  client->UnlockAchievement("first-stack", [&](bool) { client.reset(); });
  client = std::make_unique<LocalGamesClient>(folder.path(), TickingClock());
  client->SignIn([&](bool) { client.reset(); }, false);
  EXPECT_EQ(client, nullptr);
  // The unlock is in the file although the client was already gone when its call returned.
  EXPECT_TRUE(LocalGamesClient(folder.path()).IsUnlocked("first-stack"));
}

TEST(LocalGamesClient, ScreensGoToTheHookWhenOneIsSet) {
  TempFolder folder;
  LocalGamesClient client(folder.path(), TickingClock());
  client.ShowLeaderboards();  // no hook yet: only traced
  std::vector<GamesClient::Screen> shown;
  client.SetScreenHook([&](GamesClient::Screen screen) { shown.push_back(screen); });
  client.ShowAchievements();
  client.ShowLeaderboards();
  // The first call came before the hook was set and isn't passed on later, so two screens are
  // expected and not three.
  EXPECT_THAT(shown, ElementsAre(GamesClient::Screen::kAchievements, GamesClient::Screen::kLeaderboards));
}

TEST(LocalGamesClient, FailedSaveIsRetriedOnTheNextCall) {
  TempFolder folder;
  // Shared with the fault function, so that the test can end the failure after the client has
  // taken its options.
  auto failing = std::make_shared<bool>(true);
  SaveFileOptions options = TickingClock();
  options.fault = [failing](SaveStep step) { return *failing && step == SaveStep::kWrite; };
  LocalGamesClient client(folder.path(), options);
  TraceCapture capture;

  Report(client, "tower", 350);
  // The score is kept in memory and marked as unsaved, and the failed write leaves no games.json
  // behind.
  EXPECT_TRUE(client.Dirty());
  EXPECT_FALSE(std::filesystem::exists(folder / "games.json"));
  *failing = false;
  // An unlock is enough to write the earlier score too, since a save holds all the records. The
  // reopened client below finds both.
  client.UnlockAchievement("first-stack", nullptr);
  EXPECT_FALSE(client.Dirty());

  LocalGamesClient reopened(folder.path());
  EXPECT_EQ(reopened.BestScore("tower"), 350);
  EXPECT_TRUE(reopened.IsUnlocked("first-stack"));
  const auto saves = capture.Lines("save");
  ASSERT_THAT(saves, SizeIs(2));
  EXPECT_EQ(saves[0]["ok"], false);
  EXPECT_EQ(saves[1]["ok"], true);
}

// Both clients trace through the same public calls.
struct ClientKind {
  const char* name;
  // Takes the test's folder, which a client without files is free to ignore.
  std::function<std::unique_ptr<GamesClient>(const std::filesystem::path&)> make;
};
void PrintTo(const ClientKind& c, std::ostream* out) {
  *out << c.name;
}

class AnyGamesClient : public ::testing::TestWithParam<ClientKind> {};

TEST_P(AnyGamesClient, TracesEveryCall) {
  TempFolder folder;
  auto client = GetParam().make(folder.path());
  // Set up after the client is made, so that lines traced during construction don't count.
  TraceCapture capture;
  client->Initialize(ClientConfiguration{});
  client->SetDebugLogging(true);
  client->Activate();
  client->SignIn(nullptr, false);
  client->SignIn(nullptr, true);
  client->ReportScore(350, "tower", nullptr);
  client->UnlockAchievement("first-stack", nullptr);
  client->ShowLeaderboards();
  client->ShowAchievements();

  const std::vector<nlohmann::json> expected = {
      {{"op", "init"}},
      {{"op", "debug"}, {"on", true}},
      {{"op", "activate"}},
      {{"op", "signin"}, {"silent", false}},
      {{"op", "signin"}, {"silent", true}},
      {{"op", "score"}, {"id", "tower"}, {"score", 350}},
      {{"op", "unlock"}, {"id", "first-stack"}},
      {{"op", "show"}, {"screen", "leaderboards"}},
      {{"op", "show"}, {"screen", "achievements"}},
  };
  // Only the "service" lines are taken: the local client also writes "save" lines for its file,
  // which the recording one has no reason to.
  const auto lines = capture.Lines("service");
  ASSERT_THAT(lines, SizeIs(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Only the listed keys are compared, so a line may carry further fields without failing here.
    for (const auto& [key, value] : expected[i].items())
      EXPECT_EQ(lines[i][key], value) << i << " " << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clients, AnyGamesClient,
    ::testing::Values(
        ClientKind{"Local",
                   [](const auto& dir) { return std::make_unique<LocalGamesClient>(dir, TickingClock()); }},
        ClientKind{"Recording", [](const auto&) { return std::make_unique<RecordingGamesClient>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingGamesClient, RecordsCallsInOrderAndAnswersAsConfigured) {
  RecordingGamesClient client;
  // Sign-in has an outcome of its own: it answers false here while the score report after it still
  // answers true.
  client.SetSignInOutcome(false);
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  client.Initialize({});
  client.SignIn(record, true);
  client.ReportScore(42, "tower", record);
  // Changing the outcome affects later calls only, which is why the score was answered true and
  // the unlock is answered false.
  client.SetCallOutcome(false);
  client.UnlockAchievement("first-stack", record);
  client.SetDebugLogging(true);
  client.ShowAchievements();

  EXPECT_THAT(answers, ElementsAre(false, true, false));
  // The fields are op, id, score and flag. The flag holds `silent` for a sign-in and the on/off
  // value for debug logging, and "show" puts the screen's name in the id. Setting an outcome is
  // not recorded as a call.
  EXPECT_THAT(
      client.Calls(),
      ElementsAre(RecordedServiceCall{"init"}, RecordedServiceCall{"signin", "", 0, true},
                  RecordedServiceCall{"score", "tower", 42}, RecordedServiceCall{"unlock", "first-stack"},
                  RecordedServiceCall{"debug", "", 0, true}, RecordedServiceCall{"show", "achievements"}));
  client.ClearCalls();
  EXPECT_THAT(client.Calls(), ElementsAre());
}

}  // namespace
}  // namespace tt
