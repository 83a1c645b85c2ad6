#pragma once
// Whole games played in process by the bot, watched frame by frame: how many throws the player made,
// how many pieces stay in the tower and how many fall out, how high it gets, whether the game reached
// its end, how many live pieces a frame ever held, and the fastest any piece moves near the tower (a
// welded tower that jitters or blows apart shows up there long before it shows in the height).
#include <cstdint>
#include <string>

#include "autoplay/autoplay_bot.h"
#include "feel_watch.h"

namespace tt::bench {

struct StackingResult {
  int spawned = 0;         // pieces that appeared
  int inTower = 0;         // in the tower when the run ended
  int asleep = 0;          // of those, the ones asleep (a settled tower sleeps until something hits it)
  int lost = 0;            // fell out of the world and were removed
  int thrown = 0;          // throws the player made; fewer than spawned when pieces joined unthrown
  int maxLive = 0;         // most pieces tagged "Asset" (waiting or flying) in any one frame; 1 is right
  bool ended = false;      // the game reached its end (the food counter ran out)
  float bestHeight = 0;    // the game's own best height
  float finalHeight = 0;   // the highest tower piece at the end, on the same scale
  float maxSpeed = 0;      // largest speed of any piece while above kWatchFloor, world units per second
  double seconds = 0;      // simulated time of the run
  double wallSeconds = 0;  // wall time of the run
  FeelResult feel;         // collapses and the top piece's sway after each landing
};

// Below this a piece is on its way out of the world, and its falling speed says nothing about the tower.
inline constexpr float kWatchFloor = -5.0f;

// Plays a game of `mode` ("short", "long", "endless") with the game and the bot both seeded by `seed`,
// as `tottertop --headless --scene 1 --mode <mode> --autoplay --seed <seed>` does, for at most the
// headless runner's autoplay bound of simulated time.
// `hand` is the bot's: the steady one of --autoplay or the human-like one of --autoplay human.
StackingResult PlayGame(const std::string& mode, std::uint64_t seed, AutoplayHand hand = AutoplayHand::Steady);

// The physics of a game once `pieces` pieces are in the world: a game of `mode` played by the bot until
// then (or until its end or the bound), and then `frames` more frames timed.
struct CrowdedWorld {
  int pieces = 0;          // pieces in the world when the count was taken
  int fixtures = 0;        // their Box2D fixtures
  int contacts = 0;        // Box2D contacts (pairs whose boxes overlap)
  int touching = 0;        // of those, the pairs that touch
  int awake = 0;           // bodies awake
  double frameMicros = 0;  // mean wall time of one frame (at 60 frames a second) after that
  double stepMicros = 0;   // the same time per physics step (50 a second), frames without one included
  double seconds = 0;      // simulated time at which the count was taken
};
CrowdedWorld PlayUntilPieces(const std::string& mode, std::uint64_t seed, int pieces, int frames);

}  // namespace tt::bench
