#pragma once
// One whole game played by the bot in process, as `tottertop --headless --scene 1 --mode M --autoplay`
// plays it, with its progress saved to a temporary data folder and, optionally, every frame drawn
// through the offscreen back-end. Each frame is timed, and its heap allocations counted.
#include <cstdint>
#include <string>
#include <vector>

namespace tt::bench {

struct GameProbeOptions {
  std::string mode = "long";
  std::uint64_t seed = 1;
  int drawWidth = 0, drawHeight = 0;  // 0: nothing is drawn
  int drawFromFrame = 0;              // frames before this one are not drawn
  int drawToFrame = 1 << 30;          // nor those after this one
  int drawMinPieces = 0;              // nor those before the game holds this many pieces
  int drawnFramesToStop = 0;          // > 0: the probe stops after drawing this many frames
  double seconds = 600;               // the bot ends the game long before
  int fps = 60;
  double wallLimitSeconds = 0;  // > 0: the probe stops there, wherever the game is
  // A player's progress after their first game: the tutorial done, so no hints lie over the game.
  bool tutorialSeen = false;
  // Frames [from, to) whose heap allocations on every thread are counted (the save writer's too, up to
  // the last write those frames asked for), malloc and its kin included.
  int allThreadsFrom = 500, allThreadsTo = 1500;
};

struct ProbedFrame {
  double ms = 0;
  std::uint64_t allocations = 0;
  int pieces = 0;           // live and tower pieces after the frame
  bool throwFrame = false;  // a throw was made (and saved) in this frame
  bool drawn = false;
};

struct GameProbe {
  std::vector<ProbedFrame> frames;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  int thrown = 0;
  std::uint64_t allThreadsAllocations = 0;  // over the frames below (options.allThreadsFrom on)
  int allThreadsFrames = 0;
};

GameProbe ProbeGame(const GameProbeOptions& options);

// Figures over a run of frames.
double Percentile(std::vector<double> values, double p);
// Mean allocations per frame over frames [from, to) of those that match `drawn`.
double AllocationsPerFrame(const GameProbe& probe, int from, int to);
// How many of frames [from, to) allocated at all.
int FramesThatAllocate(const GameProbe& probe, int from, int to);
// The throw frames' median time, and the median of their neighbours (five frames either side).
struct ThrowFigures {
  double throwMs = 0, neighbourMs = 0;
  int throws = 0;
};
ThrowFigures ThrowFrameFigures(const GameProbe& probe);
// Peak resident memory of the process so far, in MiB.
double PeakRssMiB();

}  // namespace tt::bench
