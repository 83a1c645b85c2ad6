#pragma once
// The command line. Every option is a row of one table (options.cpp), which also writes --help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int> scene;       // build index to open first
  std::optional<double> seconds;  // simulated seconds (headless), wall seconds (window)
  std::optional<int> fps;  // --fps: headless 60 when not given; in a window, a fixed step when given
  std::optional<std::uint64_t> seed;  // none: a fresh one for every launch (app/fresh_seed.h)
  std::string tracePath;  // "-" is standard output
  std::string dataDir;
  std::string mode;      // short | long | endless | tutorial
  std::string language;  // English | German
  std::optional<bool> reduceMotion;  // --reduce-motion [on|off]: saved with the progress
  bool autoplay = false;
  bool autoplayHuman = false;  // --autoplay human: the bot aims with a person's errors
  bool verbose = false;  // debug lines on standard error too
  struct Size {
    int width = 0;
    int height = 0;
  };
  std::optional<Size> size;  // the window's size in points, or the offscreen frame's in pixels
  std::string openScreen;    // leaderboards | achievements: opened as its button would, once the scene is up
  struct Screenshot {
    std::string path;
    double at = 0;
  };
  std::vector<Screenshot> screenshots;
  // --press TEXT@SECONDS (headless): press the button showing TEXT (or named TEXT) at that time.
  struct Press {
    std::string text;
    double at = 0;
  };
  std::vector<Press> presses;
  std::string recordPath;  // a video of every frame; implies headless
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace tt
