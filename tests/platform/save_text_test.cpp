// The save files are written as text straight from the values, into text kept from save to save. Those
// bytes must be the ones the JSON document's compact dump gives (the form every save has had, and the one
// loading measures), whatever the text held before, for every string, number and shape a save can hold.
#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/background_writer.h"
#include "platform/files/json_save_file.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/prefs/preference_file_format.h"
#include "platform/services/games_file_format.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using testing_support::ReadText;
using testing_support::TempFolder;

// Texts a player's file could hold: escapes, control bytes, non-ASCII, and bytes that are not UTF-8
// (replaced, as the dump replaces them), some past the dump's 512-byte inner buffer.
std::vector<std::string> Texts() {
  std::vector<std::string> texts = {
      "",
      "plain",
      "quote \" backslash \\ slash /",
      "\b\f\n\r\t",
      "\x01\x1f\x7f",
      std::string("nul\0inside", 10),
      "Gr\xc3\xb6\xc3\x9f"
      "e \xf0\x9f\x8d\x94 \xe2\x82\xac",
      "\xff",
      "cut short \xc3",
      "overlong \xc0\xaf and \xe0\x80\xaf",
      "surrogate \xed\xa0\x80",
      "beyond \xf4\x90\x80\x80 and \xf5\x80",
      "a\x80"
      "b\xe2\x82"
      "c\xf0\x9f\x8d"
      "d",
      std::string(600, 'x'),
      std::string(509, 'y') + "\xe2\x82\xac\xff" + std::string(20, 'z') + "\x05",
  };
  return texts;
}

std::string DumpedPreferences(const PreferenceValues& values) {
  return SaveBytes(EncodePreferences(values));
}

std::string WrittenPreferences(const PreferenceValues& values) {
  // Text that held a longer file first: nothing of it may stay.
  std::string text(5000, '#');
  WritePreferencesText(values, text);
  return text;
}

TEST(SaveText, PreferencesAreWrittenAsTheDocumentDumpsThem) {
  for (const std::string& text : Texts()) {
    PreferenceValues values;
    values.Set("key", text);
    values.Set(text, std::int32_t{7});  // as a key, too
    EXPECT_EQ(WrittenPreferences(values), DumpedPreferences(values)) << text;
  }
  const float floats[] = {
      0.0f,  -0.0f, 0.3f,  1.5f,  100.0f,  -123.456f, 1e15f,   1e16f,
      1e20f, 1e-4f, 1e-5f, 1e-7f, FLT_MAX, -FLT_MAX,  FLT_MIN, std::numeric_limits<float>::denorm_min(),
      9.1f,  11.9f};
  for (const float f : floats) {
    PreferenceValues values;
    values.Set("f", f);
    EXPECT_EQ(WrittenPreferences(values), DumpedPreferences(values)) << f;
  }
  for (const std::int32_t n :
       {0, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    PreferenceValues values;
    values.Set("n", n);
    EXPECT_EQ(WrittenPreferences(values), DumpedPreferences(values)) << n;
  }
  EXPECT_EQ(WrittenPreferences(PreferenceValues{}), DumpedPreferences(PreferenceValues{}));
}

TEST(SaveText, GamesProgressIsWrittenAsTheDocumentDumpsIt) {
  auto same = [](const GamesProgress& progress) {
    std::string text(5000, '#');
    WriteGamesText(progress, text);
    return text == SaveBytes(EncodeGamesProgress(progress));
  };
  EXPECT_TRUE(same(GamesProgress{}));
  for (const std::string& text : Texts()) {
    GamesProgress progress;
    progress.Unlock(text, text);
    progress.AddScore(text, 5, text);
    EXPECT_TRUE(same(progress)) << text;
  }
  GamesProgress full;
  for (const std::int64_t score :
       {std::int64_t{0}, std::int64_t{-3}, std::int64_t{1190}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max()})
    full.AddScore("leaderboard_short", score, "2026-12-24T06:45:12Z");
  for (int n = 0; n < 12; ++n)
    full.AddScore("leaderboard_long", n * 10, "2026-12-24T06:4" + std::to_string(n % 10) + ":00Z");
  full.Restore("leaderboard_empty", {});
  full.Unlock("achievement_long_play", "2026-12-24T06:45:12Z");
  full.Unlock("achievement_short_and_sweet", "2026-12-24T06:45:13Z");
  EXPECT_TRUE(same(full));
}

// Through the store and its writer thread: the kept text and the temporary's kept name serve save
// after save, and a shorter file after a longer one leaves nothing of the longer behind.
TEST(SaveText, AShorterSaveAfterALongerOneLeavesNoTail) {
  TempFolder folder;
  BackgroundWriter writer;
  FilePreferenceStore store(folder.path());
  store.WriteThrough(&writer);
  store.SetString("name", std::string(3000, 'l'));
  store.Flush();
  writer.WaitIdle();
  store.SetString("name", "short");
  store.Flush();
  writer.WaitIdle();

  PreferenceValues expected;
  expected.Set("name", std::string("short"));
  EXPECT_EQ(ReadText(folder.path() / kPreferenceFileName), DumpedPreferences(expected));
  FilePreferenceStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("name", ""), "short");
  EXPECT_FALSE(store.Dirty());
}

}  // namespace
}  // namespace tt
