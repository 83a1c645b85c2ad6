// The command line and the headless runner, through the real binary.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "app/options.h"
#include "support/run_binary.h"

namespace tt {
namespace {

using testing::RunTottertop;
namespace fs = std::filesystem;

// Values come in both spellings, as the next argument and after an equals sign (--seconds=2.5,
// --press=a@b@7), so one parse covers the two.
TEST(CommandLine, ParsesEveryKindOfValue) {
  const auto r = ParseOptions({"--headless",
                               "--scene",
                               "1",
                               "--seconds=2.5",
                               "--fps",
                               "30",
                               "--seed",
                               "42",
                               "--trace",
                               "-",
                               "--mode",
                               "long",
                               "--screenshot",
                               "a.png",
                               "--at",
                               "3",
                               "--size",
                               "444x960",
                               "--verbose",
                               "--press",
                               "Sound Item Button@2.5",
                               "--press=a@b@7"});
  // An empty error is how the parser reports success. The test stops here otherwise, since the
  // fields of a failed parse prove nothing.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.scene, 1);
  EXPECT_EQ(r.options.seconds, 2.5);
  EXPECT_EQ(r.options.fps, 30);
  EXPECT_FALSE(ParseOptions({}).options.fps) << "no --fps: a window follows the clock";
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.tracePath, "-");
  EXPECT_EQ(r.options.mode, "long");
  // --at has no list of its own: its 3 lands in the screenshot named just before it. The size must
  // be asserted first, because indexing an empty vector is undefined.
  ASSERT_EQ(r.options.screenshots.size(), 1u);
  EXPECT_EQ(r.options.screenshots[0].at, 3);
  ASSERT_TRUE(r.options.size);
  EXPECT_EQ(r.options.size->width, 444);
  EXPECT_EQ(r.options.size->height, 960);
  EXPECT_TRUE(r.options.verbose);
  // Presses pile up in command-line order instead of the last one winning, so index 0 is the one
  // given as two arguments.
  ASSERT_EQ(r.options.presses.size(), 2u);
  EXPECT_EQ(r.options.presses[0].text, "Sound Item Button");
  EXPECT_EQ(r.options.presses[0].at, 2.5);
  EXPECT_EQ(r.options.presses[1].text, "a@b") << "the time follows the last @";
  EXPECT_EQ(r.options.presses[1].at, 7);
}

TEST(CommandLine, RejectsWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    // The comparison covers just the beginning of the message, so a row can leave out the tail,
    // such as the quoted input.
    const char* messageStart;
  };
  // Near misses sit next to plain nonsense: 10x960 and 99999x960 have the right form but a width
  // out of range at either end, and 1e308 is a finite double, so a check for infinity alone would
  // let it through. After a bare -- even --headless counts as a plain argument.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene", "x"}, "--scene needs a scene number"},
      {{"--seconds", "-1"}, "--seconds needs a number"},
      {{"--fps", "0"}, "--fps needs a whole number"},
      {{"--seed", "1.5"}, "--seed needs a whole number"},
      // A negative seed is a whole number too: the message says which ones a seed can be.
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--mode", "medium"}, "--mode must be one of short|long|endless|tutorial"},
      {{"--open-screen", "scores"}, "--open-screen must be one of leaderboards|achievements"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--autoplay=wild"}, "--autoplay takes only human, not 'wild'"},
      {{"--at", "3"}, "--at must follow a --screenshot"},
      {{"--screenshot", "a.png"}, "--screenshot a.png needs --at"},
      {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "10x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x-960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "99999x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--verbose=1"}, "--verbose takes no value"},
      {{"--reduce-motion=yes"}, "--reduce-motion takes only on|off, not 'yes'"},
      {{"--press", "play"}, "--press needs TEXT@SECONDS"},
      {{"--press", "@3"}, "--press needs TEXT@SECONDS"},
      {{"--press", "play@"}, "--press needs TEXT@SECONDS"},
      {{"--press", "play@-1"}, "--press needs TEXT@SECONDS"},
      {{"--press", "play@nan"}, "--press needs TEXT@SECONDS"},
      // Times are finite and within a day: an infinite one would be a run, or a wait, for ever.
      {{"--press", "play@inf"}, "--press needs TEXT@SECONDS"},
      {{"--press", "play@86400.5"}, "--press needs TEXT@SECONDS"},
      {{"--seconds", "inf"}, "--seconds needs a number of seconds"},
      {{"--seconds", "1e308"}, "--seconds needs a number of seconds"},
      {{"--seconds", "86401"}, "--seconds needs a number of seconds"},
      {{"--screenshot", "a.png", "--at", "inf"}, "--at needs a time in seconds"},
      {{"--screenshot", "a.png", "--at", "1e308"}, "--at needs a time in seconds"},
      {{"--screenshot", "a.png", "--at", "-inf"}, "--at needs a time in seconds"},
      {{"-x"}, "unknown option '-x'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--", "play"}, "unexpected argument 'play'"},
      {{"--", "--headless"}, "unexpected argument '--headless'"},
  };
  for (const auto& c : cases) {
    const auto r = ParseOptions(c.args);
    // rfind with position 0 can match at the very start or not at all, which makes this a "starts
    // with" test. A command line that is wrongly accepted leaves the error empty, gives npos and
    // fails here too.
    EXPECT_EQ(r.error.rfind(c.messageStart, 0), 0u) << c.args[0] << " gave: " << r.error;
  }
}

TEST(CommandLine, ShortNamesAndTheEndOfTheOptions) {
  struct Case {
    std::vector<std::string> args;
    // All three flags are compared for every row, so a short name that also switched on a second
    // flag would be caught.
    bool help, version, headless;
  };
  const Case cases[] = {
      {{"-h"}, true, false, false},
      {{"-V"}, false, true, false},
      {{"--headless", "--"}, false, false, true},
      {{"--"}, false, false, false},
      {{"--trace", "--", "--headless"}, false, false, true},  // a value, not the end of the options
  };
  for (const Case& c : cases) {
    const auto r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "") << c.args[0];
    EXPECT_EQ(r.options.help, c.help) << c.args[0];
    EXPECT_EQ(r.options.version, c.version) << c.args[0];
    EXPECT_EQ(r.options.headless, c.headless) << c.args[0];
  }
}

TEST(CommandLine, AutoplayTakesTheHumanLikeHandAsAnOptionalWord) {
  struct Case {
    std::vector<std::string> args;
    bool human;
    // The mode proves that parsing carries on properly after the optional word: with --autoplay
    // --mode short, --mode must not be swallowed as the word.
    const char* mode;
  };
  const Case cases[] = {
      {{"--autoplay"}, false, ""},
      {{"--autoplay", "human"}, true, ""},
      {{"--autoplay=human"}, true, ""},
      {{"--autoplay", "--mode", "short"}, false, "short"},
      {{"--autoplay", "human", "--mode", "long"}, true, "long"},
  };
  for (const auto& c : cases) {
    const auto r = ParseOptions(c.args);
    ASSERT_EQ(r.error, "") << c.args.size();
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplayHuman, c.human) << c.args.size();
    EXPECT_EQ(r.options.mode, c.mode);
  }
  // The word is matched whole, not by its beginning: human2 is left over and refused as a stray
  // argument. With an equals sign there is no such way out, and --autoplay=wild is refused as a
  // bad value.
  EXPECT_EQ(ParseOptions({"--autoplay", "human2"}).error, "unexpected argument 'human2' (see --help)");
  EXPECT_FALSE(ParseOptions({"--headless"}).options.seed) << "no seed unless one is given";
}

TEST(CommandLine, ReduceMotionIsOnAloneOrWithOnAndOffWithOff) {
  struct Case {
    std::vector<std::string> args;
    // Three states: nullopt when the option is absent, which must stay distinct from an explicit
    // false. An optional holding false does not equal nullopt, so the first row would catch a
    // default of off.
    std::optional<bool> reduce;
  };
  const Case cases[] = {
      {{}, std::nullopt},                                  // the saved choice stands
      {{"--reduce-motion"}, true},
      {{"--reduce-motion", "on"}, true},
      {{"--reduce-motion", "off"}, false},
      {{"--reduce-motion=off"}, false},
      {{"--reduce-motion", "--mode", "short"}, true},
  };
  for (const auto& c : cases) {
    const auto r = ParseOptions(c.args);
    // The label is the number of arguments because the first row has none, and args[0] would read
    // past its end.
    ASSERT_EQ(r.error, "") << c.args.size();
    EXPECT_EQ(r.options.reduceMotion, c.reduce) << c.args.size();
  }
}

TEST(HeadlessRunner, PrintsValidJsonLinesAndExitsZero) {
  // With --trace - the trace goes to standard output, so a stray message printed there would break
  // the parsing below.
  const auto r = RunTottertop("--headless --seconds 5 --trace -");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int count = 0;
  // Starts below zero so that a first line at time 0 passes. Equal times are allowed afterwards,
  // since several lines can belong to one frame.
  double lastT = -1;
  while (std::getline(lines, line)) {
    const auto j = nlohmann::json::parse(line);  // throws on anything that is not JSON
    ASSERT_TRUE(j.contains("t") && j.contains("frame") && j.contains("kind")) << line;
    EXPECT_GE(j["t"].get<double>(), lastT);
    lastT = j["t"].get<double>();
    ++count;
  }
  EXPECT_GE(count, 1);
  // Times never went down in the loop, so the last one is the largest and this one check bounds
  // them all. The small margin is for floating-point rounding.
  EXPECT_LE(lastT, 5.0 + 1e-9);
}

TEST(CommandLine, ALongestRunIsADay) {
  // The limit itself is accepted in all three places that take a time; the rejection table holds
  // the values just above it, 86400.5 and 86401.
  const auto r = ParseOptions({"--seconds", "86400", "--press", "play@86400", "--screenshot", "a.png", "--at",
                               "86400"});
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.options.seconds, 86400);
}

// What the player typed comes back escaped: one line, and nothing a terminal would obey.
TEST(CommandLine, ControlCharactersInEchoedInputAreEscaped) {
  struct Case {
    std::vector<std::string> args;
    // The doubled backslashes are C++ escapes: the expected text holds a visible backslash
    // followed by n or x1b, not the control character itself.
    const char* shown;
  };
  // Each row reaches the message by a different option, as every message that echoes input has to
  // escape it. Byte 0x1b is the escape character that starts a terminal control sequence.
  const Case cases[] = {
      {{"--scene", "1\n\x1b[2J"}, "'1\\n\\x1b[2J'"},
      {{"--bogus\r\t\x7f"}, "'--bogus\\r\\t\\x7f'"},
      {{"--mode", "short\x07"}, "'short\\x07'"},
      {{"--press", "play\x1b]0;title\x07@x"}, "'play\\x1b]0;title\\x07@x'"},
      {{"--screenshot", "a\nb.png"}, "a\\nb.png needs --at"},
  };
  for (const Case& c : cases) {
    const auto r = ParseOptions(c.args);
    SCOPED_TRACE(r.error);
    EXPECT_NE(r.error.find(c.shown), std::string::npos);
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61 there and
    // count as a control character. 0x7f is a control character too but lies above 0x20, so it is
    // tested separately.
    EXPECT_EQ(std::count_if(r.error.begin(), r.error.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; }),
              0);
  }
}

TEST(HeadlessRunner, BadCommandLinesExitTwoWithOneLine) {
  // Lower-case -v is refused although -V prints the version: short names are case-sensitive.
  for (const char* args : {"--bogus", "--headless --scene 99", "--headless -- extra", "-v"}) {
    const auto r = RunTottertop(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_EQ(r.err.rfind("tottertop: ", 0), 0u) << r.err;
  }
}

// A game writes debug lines ("Reseting Turn Counter to: 20"): the trace has them, the console only when
// asked; a warning (here: a saved file that cannot be read) reaches the console either way.
TEST(HeadlessRunner, TheConsoleStaysQuietUnlessVerbose) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tt-quiet-" + std::to_string(::getpid()));
  for (const bool verbose : {false, true}) {
    // Each pass starts from a fresh folder, so nothing the quiet run wrote can replace the broken
    // file that the verbose run must warn about.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the binary starts.
    std::ofstream(dir / "prefs.json") << "{ not json";
    const auto r = RunTottertop("--headless --mode short --seconds 4 --trace - --data-dir " + dir.string() +
                                (verbose ? " --verbose" : ""));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Reseting Turn Counter to: 20"), std::string::npos);
    EXPECT_NE(r.err.find("prefs.json"), std::string::npos) << "the warning is missing: " << r.err;
    // Comparing "was it found" with verbose checks both directions: present when asked for, absent
    // when not.
    for (const char* debugLine : {"Reseting Turn Counter to: 20", "GameObject[] length"})
      EXPECT_EQ(r.err.find(debugLine) != std::string::npos, verbose) << debugLine << ": " << r.err;
    // How long the start took, once, on the console only: the trace must not depend on the clock.
    const std::size_t startup = r.err.find("start-up: ");
    EXPECT_EQ(startup != std::string::npos, verbose) << r.err;
    if (verbose) {
      EXPECT_EQ(r.err.find("start-up: ", startup + 1), std::string::npos) << r.err;
      // Cuts from the label to the end of its line. Should the newline be missing, the count
      // becomes huge and substr stops at the end of the text.
      const std::string line = r.err.substr(startup, r.err.find('\n', startup) - startup);
      EXPECT_NE(line.find("first scene "), std::string::npos) << line;
      EXPECT_NE(line.find("; first frame after "), std::string::npos) << line;
    }
    EXPECT_EQ(r.out.find("start-up"), std::string::npos);
  }
  fs::remove_all(dir);
}

TEST(HeadlessRunner, HelpAndVersion) {
  const auto help = RunTottertop("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  EXPECT_NE(help.out.find("--size WxH"), std::string::npos);
  EXPECT_NE(help.out.find("and to standard error only with --verbose"), std::string::npos) << help.out;
  EXPECT_EQ(RunTottertop("-h").out, help.out);
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 80u) << "wider than a terminal: " << line;
  const auto version = RunTottertop("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("tottertop ", 0), 0u);
  EXPECT_EQ(RunTottertop("-V").out, version.out);
}

// Every option the manual page names is in --help with the same value, and both give the same exit
// statuses.
TEST(HeadlessRunner, TheManualPageAndTheHelpAgree) {
  std::ifstream page(TT_MANUAL_PAGE);
  ASSERT_TRUE(page) << TT_MANUAL_PAGE;
  const std::string help = UsageText();
  // Strips the roff markup from an entry and rebuilds it as the help prints it.
  auto plain = [](std::string roff) {  // "\-\-size \" W\" x H" -> "--size WxH"
    std::string out;
    for (std::size_t i = 0; i < roff.size(); ++i) {
      // Drops just the backslash; the hyphen after it is copied on the next turn of the loop.
      if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') continue;
      if (roff[i] != '"') out += roff[i];
    }
    std::istringstream words(out);
    std::string name, value, part;
    // The first word is the name and the remaining ones are glued together without spaces, because
    // roff puts spaces between pieces that print joined: W, x and H become WxH.
    words >> name;
    while (words >> part) value += part;
    return value.empty() ? name : name + " " + value;
  };
  // An option's entry is the line after ".TP": .B \-\-headless, .BI \-\-mode " MODE", or
  // .BR \-h ", " \-\-help for a short and a long name.
  int options = 0;
  std::string previous;
  // previous is updated in the loop header, so it also moves on when the body leaves a line early
  // with continue.
  for (std::string line; std::getline(page, line); previous = line) {
    if (previous != ".TP") continue;
    // Finds the end of the macro name. What follows must be a space, a backslash and a hyphen, so
    // tagged paragraphs that do not describe an option are passed over.
    const std::size_t macro = line.find(' ');
    if (macro == std::string::npos || line.compare(macro, 3, " \\-") != 0) continue;
    ++options;
    std::string entry = plain(line.substr(macro + 1));
    if (line.rfind(".BR ", 0) == 0) {
      // For .BR \-h ", " \-\-help, plain returns "-h ,--help". The part before the space, a fresh
      // ", " and the part from the first hyphen after the comma make "-h, --help".
      const std::size_t comma = entry.find(',');
      ASSERT_NE(comma, std::string::npos) << line;
      entry = entry.substr(0, entry.find(' ')) + ", " + entry.substr(entry.find('-', comma));
    }
    // The two leading spaces tie the match to an indented entry, so a mention in a sentence with
    // single spaces does not count.
    EXPECT_NE(help.find("  " + entry), std::string::npos) << "the manual page's " << entry;
  }
  // Without a minimum the test would pass having compared nothing if the page's layout changed and
  // no line matched.
  EXPECT_GE(options, 8) << "the manual page's options were not found";
  EXPECT_NE(help.find("2 for a command line it cannot use,\n1 for anything"), std::string::npos);
}

}  // namespace
}  // namespace tt
