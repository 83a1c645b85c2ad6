/*
 * Turns the command line into an Options value and writes the help text, both from one static
 * table of rows. ParseOptions goes through the arguments from left to right, finds the row for
 * each, settles which text is its value and passes that to the row's apply function, which checks
 * it and stores it in the Options. The first error ends the parse, with its message in the result.
 * UsageText walks the same rows, so a new row is parsed and documented at once.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

#include "platform/engine/echoed_text.h"

namespace tt {

namespace {

// One option of the command line. Whether value is null decides how the parser reads the option:
// with a value, the next argument is always taken unless one came after '='; without, only a word
// from optionalWords is. The same value text is the placeholder shown in the help and in the
// message for a missing value.
struct OptionRow {
  const char* name;
  const char* value;  // nullptr for a flag without a value
  const char* shortName;  // "-h", or nullptr
  const char* help;
  // May already have changed the Options when it returns an error, as --mode does, so the options
  // of a failed parse are not fit for use.
  std::function<std::string(Options&, const std::string&)> apply;  // returns an error, or ""
  // For a flag that may take a word after it: the words it takes ("" is passed when none follows).
  std::vector<std::string> optionalWords = {};
};

// The match is exact and case-sensitive, and a row with no optional words matches nothing, not
// even an empty text.
bool IsOptionalWord(const OptionRow& row, const std::string& arg) {
  for (const std::string& w : row.optionalWords)
    if (arg == w) return true;
  return false;
}

// Succeeds only when the whole text is one number that fits T. from_chars skips no leading spaces
// and takes no plus sign, and for an unsigned T no minus either. For "12x" it stops at the x, so p
// is not end and the parse fails, though out already holds 12; callers therefore parse into a
// local and copy it only on success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// A time on the command line (a run's length, a press, a screenshot): finite, and within a day, which
// no run of the game needs to exceed; an infinite or absurd one is a typing error, not a run for ever.
constexpr double kLongestRunSeconds = 24 * 60 * 60;
// from_chars also reads "inf" and "nan" as doubles, hence the isfinite test. Both ends of the
// range are allowed, and "1e3" is accepted as 1000.
bool ParseSeconds(const std::string& text, double& out) {
  return ParseNumber(text, out) && std::isfinite(out) && out >= 0 && out <= kLongestRunSeconds;
}

// A window or frame smaller than this shows nothing useful; a larger one is a typing error.
constexpr int kMinSide = 64;
// Both limits are inclusive: --size 64x64 and 8192x8192 are accepted.
constexpr int kMaxSide = 8192;

// Returns "" when v is one of the allowed words, so a row can return the result directly as its
// own error. Otherwise the message lists the choices, as in "--language must be one of
// English|German, not 'french'".
std::string OneOf(const std::string& v, std::initializer_list<const char*> allowed, const char* what) {
  for (const char* a : allowed)
    if (v == a) return "";
  std::string list;
  for (const char* a : allowed)
    list += std::string(list.empty() ? "" : "|") + a;
  return std::string(what) + " must be one of " + list + ", not '" + Echoed(v) + "'";
}

// The table is built on the first call and never changes afterwards, so the row pointer
// ParseOptions keeps stays valid. The help lists the rows in this order.
const std::vector<OptionRow>& Rows() {
  static const std::vector<OptionRow> rows = {
      {"--help", nullptr, "-h", "show this help and exit",
       [](Options& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
      {"--version", nullptr, "-V", "show the version and exit",
       [](Options& o, const std::string&) {
         o.version = true;
         return std::string();
       }},
      {"--headless", nullptr, nullptr, "run without a window, on a simulated clock, as fast as possible",
       [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--scene", "N", nullptr, "open scene N first (0 menu, 1 game, 2 measured game, 3 promotional clip)",
       [](Options& o, const std::string& v) {
         int n = 0;
         // Only the lower bound is checked here; a number too large for an int fails in
         // ParseNumber.
         if (!ParseNumber(v, n) || n < 0) return "--scene needs a scene number, not '" + Echoed(v) + "'";
         o.scene = n;
         return std::string();
       }},
      {"--seconds", "S", nullptr, "stop after S seconds (simulated when headless)",
       [](Options& o, const std::string& v) {
         double s = 0;
         if (!ParseSeconds(v, s))
           return "--seconds needs a number of seconds from 0 to 86400 (a day), not '" + Echoed(v) + "'";
         o.seconds = s;
         return std::string();
       }},
      {"--fps", "F", nullptr,
       "frames per simulated second when headless (default 60); in a window, each frame then steps 1/F s of "
       "game time",
       [](Options& o, const std::string& v) {
         int f = 0;
         if (!ParseNumber(v, f) || f < 1 || f > 1000)
           return "--fps needs a whole number from 1 to 1000, not '" + Echoed(v) + "'";
         o.fps = f;
         return std::string();
       }},
      {"--seed", "N", nullptr,
       "seed of the random numbers; without it every launch draws its own, shown by --verbose and the trace",
       [](Options& o, const std::string& v) {
         std::uint64_t s = 0;
         if (!ParseNumber(v, s))
           return "--seed needs a whole number from 0 to 18446744073709551615, not '" + Echoed(v) + "'";
         o.seed = s;
         return std::string();
       }},
      {"--trace", "FILE|-", nullptr, "write the trace (JSON lines) to FILE, or - for standard output",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--trace needs a file name or -");
         o.tracePath = v;
         return std::string();
       }},
      {"--data-dir", "DIR", nullptr, "keep saved progress in DIR instead of the player's data folder",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data-dir needs a folder");
         o.dataDir = v;
         return std::string();
       }},
      {"--mode", "MODE", nullptr, "start a game of this type: short, long, endless or tutorial",
       [](Options& o, const std::string& v) {
         o.mode = v;
         return OneOf(v, {"short", "long", "endless", "tutorial"}, "--mode");
       }},
      {"--language", "LANG", nullptr, "choose the language as the language buttons do: English or German",
       [](Options& o, const std::string& v) {
         o.language = v;
         return OneOf(v, {"English", "German"}, "--language");
       }},
      {"--reduce-motion", nullptr, nullptr,
       "keep the game's effects still (the landing's squash and crumbs, the collapse's shake, the flashes "
       "of a new best); saved with the progress, --reduce-motion off turns them back on",
       [](Options& o, const std::string& v) {
         // A bare --reduce-motion passes "", which is not "off" and so turns it on. The field is
         // optional, so an option that was not given stays distinct from "off".
         o.reduceMotion = v != "off";
         return std::string();
       },
       {"on", "off"}},
      {"--autoplay", nullptr, nullptr,
       "let the bot play (seeded by --seed); --autoplay human aims with a person's errors and reaction time",
       [](Options& o, const std::string& v) {
         o.autoplay = true;
         // Set on each use, so the last one counts: a plain --autoplay after --autoplay human goes
         // back to false.
         o.autoplayHuman = v == "human";
         return std::string();
       },
       {"human"}},
      {"--size", "WxH", nullptr,
       "the window's size in points (default: the largest 9:16 window that fits the screen), "
       "or the frame's in pixels when headless (default 540x960)",
       [](Options& o, const std::string& v) {
         // Splits at the first x: "540x960" has it at index 3, giving "540" and "960". In "1x2x3"
         // the second half is "2x3", which ParseNumber refuses.
         const auto x = v.find('x');
         int w = 0, h = 0;
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
             w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide)
           return "--size needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
                  std::to_string(kMaxSide) + ", not '" + Echoed(v) + "'";
         o.size = Options::Size{w, h};
         return std::string();
       }},
      {"--verbose", nullptr, nullptr, "also write the game's debug lines and its start-up times to standard error",
       [](Options& o, const std::string&) {
         o.verbose = true;
         return std::string();
       }},
      {"--open-screen", "SCREEN", nullptr, "open the games service's leaderboards or achievements screen at the start",
       [](Options& o, const std::string& v) {
         o.openScreen = v;
         return OneOf(v, {"leaderboards", "achievements"}, "--open-screen");
       }},
      {"--screenshot", "FILE.png", nullptr, "write the frame drawn at the next --at time to FILE.png (repeatable)",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot needs a file name");
         // The time -1 marks a screenshot still waiting for its --at; ParseSeconds accepts no
         // negative time, so the mark cannot be mistaken for a real one.
         o.screenshots.push_back({v, -1});
         return std::string();
       }},
      {"--press", "TEXT@SECONDS", nullptr,
       "headless: at SECONDS press the button showing TEXT in the current language, or named TEXT, "
       "or showing the words of the term named TEXT, such as PLAY_BUTTON (repeatable)",
       [](Options& o, const std::string& v) {
         // Searches from the end, so the text itself may contain '@': "a@b@3" presses "a@b" at 3
         // seconds. An '@' in first place leaves no text and is refused.
         const std::size_t at = v.rfind('@');
         double t = 0;
         if (at == std::string::npos || at == 0 || !ParseSeconds(v.substr(at + 1), t))
           return "--press needs TEXT@SECONDS, such as play@3, with SECONDS from 0 to 86400, not '" + Echoed(v) +
                  "'";
         o.presses.push_back({v.substr(0, at), t});
         return std::string();
       }},
      {"--at", "SECONDS", nullptr, "the time of the --screenshot just before it",
       [](Options& o, const std::string& v) {
         double t = 0;
         if (!ParseSeconds(v, t))
           return "--at needs a time in seconds from 0 to 86400 (a day), not '" + Echoed(v) + "'";
         // Also refuses a second --at for the same screenshot, whose time is then no longer
         // negative.
         if (o.screenshots.empty() || o.screenshots.back().at >= 0)
           return std::string("--at must follow a --screenshot");
         o.screenshots.back().at = t;
         return std::string();
       }},
      {"--record", "FILE.mp4", nullptr,
       "run headless and write every frame to a video (H.264, the music as its sound; needs ffmpeg)",
       [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--record needs a file name");
         o.recordPath = v;
         // No row sets headless back to false, so the order of --record among the options does not
         // matter.
         o.headless = true;
         return std::string();
       }},
  };
  return rows;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  // The index also moves on inside the loop when an option takes the argument after it.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i], value;
    if (arg == "--") {
      // Everything after it would be a name or a file the game was given, and it takes none.
      if (i + 1 < args.size()) result.error = "unexpected argument '" + Echoed(args[i + 1]) + "' (see --help)";
      return result;
    }
    bool inlineValue = false;
    // Only the first '=' splits, so "--trace=a=b" gives the value "a=b". Arguments without two
    // leading dashes are left whole, so "-h=1" matches no row.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    const OptionRow* row = nullptr;
    for (const auto& r : Rows())
      if (arg == r.name || (r.shortName && arg == r.shortName)) row = &r;
    if (!row) {
      // A lone "-" counts as an argument, not an option. The message quotes args[i], which still
      // has any "=value" that was cut from arg.
      const bool looksLikeOption = arg.size() > 1 && arg[0] == '-';
      result.error = (looksLikeOption ? "unknown option '" : "unexpected argument '") + Echoed(args[i]) +
                     "' (see --help)";
      return result;
    }
    if (row->value && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = std::string(row->name) + " needs a value: " + row->name + " " + row->value;
        return result;
      }
      // Taken whatever it looks like: "--trace -" needs the dash as its value, and "--mode --seed"
      // hands "--seed" to the mode's own check, which refuses it.
      value = args[++i];
    } else if (!row->value && inlineValue && !IsOptionalWord(*row, value)) {
      std::string words;
      for (const std::string& w : row->optionalWords)
        words += (words.empty() ? "" : "|") + w;
      result.error = std::string(row->name) +
                     (words.empty() ? " takes no value" : " takes only " + words + ", not '" + value + "'");
      return result;
    } else if (!row->value && !inlineValue && i + 1 < args.size() && IsOptionalWord(*row, args[i + 1])) {
      // Looks ahead and takes the next argument only if it is one of the row's words: "--autoplay
      // human" uses both, while "--autoplay --seed 5" leaves --seed for the next round.
      value = args[++i];
    }
    if (std::string err = row->apply(result.options, value); !err.empty()) {
      result.error = err;
      return result;
    }
  }
  // This has to wait until the arguments are read, since the --at comes after its --screenshot.
  for (const auto& s : result.options.screenshots) {
    if (s.at < 0) {
      result.error = "--screenshot " + Echoed(s.path) + " needs --at SECONDS after it";
      return result;
    }
  }
  return result;
}

namespace {
// Help lines fit a terminal of 80 columns: the option in a left column, its words wrapped beside it
// (below it, when the option itself is wider than the column).
constexpr std::size_t kHelpWidth = 79;
// Leaves 79 - 26 = 53 characters on each line for the words.
constexpr std::size_t kHelpColumn = 26;

// The left text needs at least one space after it, so up to 25 characters share a line with the
// words. "      --screenshot FILE.png" has 27 and gets its own line, with the words starting below
// it.
void WriteWrapped(std::ostringstream& out, std::string left, const std::string& words) {
  if (left.size() + 1 > kHelpColumn) {
    out << left << '\n';
    left.clear();
  }
  left.resize(kHelpColumn, ' ');
  std::string line = left;
  std::istringstream in(words);
  std::string word;
  // Tells a line of padding alone from one with words. A word too long for the column is then
  // still written on its line and runs over, instead of leaving an empty line before it.
  bool lineHasWords = false;
  while (in >> word) {
    if (lineHasWords && line.size() + 1 + word.size() > kHelpWidth) {
      out << line << '\n';
      line.assign(kHelpColumn, ' ');
      lineHasWords = false;
    }
    if (lineHasWords) line += ' ';
    line += word;
    lineHasWords = true;
  }
  out << line << '\n';
}
}  // namespace

std::string UsageText() {
  std::ostringstream out;
  out << "usage: tottertop [options]\n\nA physics game: throw food, stack it into a tower.\n\noptions:\n";
  for (const auto& r : Rows()) {
    std::string left = "  ";
    // "-h, " is four characters, so four spaces keep the long names aligned in rows without a
    // short one.
    left += r.shortName ? std::string(r.shortName) + ", " : "    ";
    left += r.name;
    if (r.value) left += std::string(" ") + r.value;
    if (!r.optionalWords.empty()) {
      std::string words;
      for (const std::string& w : r.optionalWords)
        words += (words.empty() ? "" : "|") + w;
      left += " [" + words + "]";
    }
    WriteWrapped(out, left, r.help);
  }
  // The parser handles "--" before it looks at the table, so it has no row and its help line is
  // written here.
  WriteWrapped(out, "      --", "end of the options (the game takes no other arguments)");
  out << "\nExit status: 0 when the run went as asked, 2 for a command line it cannot use,\n"
         "1 for anything that failed after that (no display, the data folder, an output).\n"
         "Warnings and errors always go to standard error. The game's debug lines go to\n"
         "the trace, and to standard error only with --verbose.\n";
  return out.str();
}

}  // namespace tt
