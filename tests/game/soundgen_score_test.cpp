// The scores the clips are rendered from: the text form, the faults it reports, and the game's own
// scores (the music loops for half a minute to a minute; the effects are one-shots).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "score.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using soundgen::ParseScore;
using soundgen::Score;

// Feeds score texts to ParseScore, which gives back a filled Score, or nothing and a message in
// the error string. One text is checked note by note, a table of faulty texts is checked by
// message, and the score files in TT_SCORE_DIR are checked for looping and playing time. Positions
// and lengths are in beats, with a quarter note as one beat, so beats times 60 over the tempo
// gives seconds.
TEST(Score, ReadsNotesChordsRestsLengthsDynamicsAndRepeats) {
  // The first bar adds up to 1 + 0.75 + 0.25 + 1 = 3 beats, as the meter asks, the dot making an
  // eighth half as long again. In the second, three triplet eighths of 1/3 fill one beat and C5/2
  // the other two.
  const std::string text =
      "tempo 90   # slow\n"
      "meter 3/4\n"
      "voice tune marimba volume 90 pan 30\n"
      "voice beat drums\n"
      "tune: | C4/4 p E4/8. F#4/16 r/4 | ( Bb3+D4/8t )x3 ff C5/2 |\n"
      "beat: ( kick/4 )x3\n";
  std::string error;
  const std::optional<Score> score = ParseScore(text, "t.score", &error);
  ASSERT_TRUE(score) << error;
  EXPECT_EQ(score->tempo, 90);
  EXPECT_EQ(score->beatsPerBar, 3);
  ASSERT_EQ(score->voices.size(), 2u);
  const auto& tune = score->voices[0];
  EXPECT_EQ(tune.program, 12);
  EXPECT_EQ(tune.pan, 30);
  // Three single notes, a chord of two played three times, and the last note: 3 + 6 + 1. The rest
  // gives no note but moves the next one from beat 2 to 3.
  ASSERT_EQ(tune.notes.size(), 10u);
  struct Want {
    double beat, length;
    int key, velocity;
  };
  // The velocity is 85 before any mark; p makes it 55, which holds across the bar line and through
  // the repeat until ff makes it 115. Notes of a chord share beat and length.
  const Want want[] = {{0, 1, 60, 85},
                       {1, 0.75, 64, 55},
                       {1.75, 0.25, 66, 55},
                       {3, 1 / 3.0, 58, 55},
                       {3, 1 / 3.0, 62, 55},
                       {3 + 1 / 3.0, 1 / 3.0, 58, 55},
                       {3 + 1 / 3.0, 1 / 3.0, 62, 55},
                       {3 + 2 / 3.0, 1 / 3.0, 58, 55},
                       {3 + 2 / 3.0, 1 / 3.0, 62, 55},
                       {4, 2, 72, 115}};
  for (std::size_t i = 0; i < tune.notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(tune.notes[i].beat, want[i].beat, 1e-9);
    EXPECT_NEAR(tune.notes[i].length, want[i].length, 1e-9);
    EXPECT_EQ(tune.notes[i].key, want[i].key);
    EXPECT_EQ(tune.notes[i].velocity, want[i].velocity);
  }
  EXPECT_NEAR(tune.endBeat, 6, 1e-9);
  EXPECT_TRUE(score->voices[1].drums);
  EXPECT_EQ(score->voices[1].notes.size(), 3u);
  EXPECT_EQ(score->voices[1].notes[2].key, 36);
  // The drums end at beat 3, so the length is that of the longest voice. Unequal parts are
  // accepted here because the text has no loop line.
  EXPECT_NEAR(score->LengthBeats(), 6, 1e-9);
}

TEST(Score, AFaultNamesItsLine) {
  struct Case {
    const char* what;
    const char* text;
    const char* error;
  };
  // Lines count from 1 in the messages. In the loop case, C4/1 lasts 4 beats and C4/2 only 2, so
  // the message names 'b' and beat 2.
  const Case cases[] = {
      {"a bar too long", "voice a marimba\na: | C4/4 C4/4 C4/4 C4/4 C4/4 |\n", "t.score:2: a: a bar holds 5"},
      {"a note without a length", "voice a marimba\na: C4\n", "t.score:2: 'C4' has no length"},
      {"an odd length", "voice a marimba\na: C4/3\n", "t.score:2: 'C4/3': a length is"},
      {"no such pitch", "voice a marimba\na: H4/4\n", "t.score:2: 'H4' is not a pitch"},
      {"no such drum", "voice a drums\na: gong/4\n", "t.score:2: 'gong' is not a drum name"},
      {"no such instrument", "voice a bagpipes\n", "t.score:1: 'bagpipes' is not an instrument"},
      {"a part before its voice", "a: C4/4\n", "t.score:1: no voice named 'a'"},
      {"an open repeat", "voice a marimba\na: ( C4/4\n", "t.score:2: a '(' is not closed"},
      {"a stray close", "voice a marimba\na: C4/4 )x2\n", "t.score:2: ')x2' closes no '('"},
      {"a repeat of none", "voice a marimba\na: ( C4/4 )x0\n", "t.score:2: a repeat ends with ')xN'"},
      {"a loop with a short part", "loop\nvoice a marimba\nvoice b marimba\na: C4/1\nb: C4/2\n",
       "in a loop every part is as long as the longest; 'b' ends at beat 2"},
      {"no notes", "tempo 100\n", "the score has no notes"},
      {"an unknown line", "tempo fast\n", "t.score:1: cannot read 'tempo fast'"},
      {"a voice setting out of range", "voice a marimba volume 200\n", "volume, pan and reverb are 0-127"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ParseScore(c.text, "t.score", &error));
    // Only a part of the message has to match, so the wording around it may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(Score, TheGamesScoresReadAndTheMusicIsALoopOfHalfAMinuteToAMinute) {
  int scores = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TT_SCORE_DIR)) {
    if (entry.path().extension() != ".score") continue;
    ++scores;
    SCOPED_TRACE(entry.path().filename().string());
    std::string error;
    const std::optional<Score> score = ParseScore(testing::ReadText(entry.path()), "x", &error);
    ASSERT_TRUE(score) << error;
    const double seconds = score->LengthBeats() * 60 / score->tempo;
    if (entry.path().stem() == "music") {
      EXPECT_TRUE(score->loop);
      EXPECT_TRUE(score->stereo);
      EXPECT_GE(seconds, 30);
      EXPECT_LE(seconds, 60);
    } else {
      EXPECT_FALSE(score->loop);
      // An effect's tail counts towards its limit, while the music above is measured without one.
      EXPECT_LT(seconds + score->tailSeconds, 3);
    }
  }
  // The exact count also catches an empty folder, where the loop would check nothing; adding or
  // removing a score means changing it.
  EXPECT_EQ(scores, 8);
}

}  // namespace
}  // namespace tt
