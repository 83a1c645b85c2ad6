#pragma once
// Whole short games played in process by the bot, watched frame by frame: how many pieces stay in the
// tower, how many fall out, how high it gets, and the fastest any piece moves near the tower (a welded
// tower that jitters or blows apart shows up there long before it shows in the height).
#include <cstdint>

namespace tt::bench {

struct StackingResult {
  int spawned = 0;        // pieces that appeared
  int inTower = 0;        // tagged "StuckAsset" when the run ended
  int lost = 0;           // fell out of the world and were removed
  int thrown = 0;         // throws the player made; fewer than spawned when pieces joined unthrown
  float bestHeight = 0;   // the game's own best height
  float finalHeight = 0;  // the highest tower piece at the end, on the same scale
  float maxSpeed = 0;     // largest speed of any piece while above kWatchFloor, world units per second
  double seconds = 0;     // simulated time of the run
};

// Below this a piece is on its way out of the world, and its falling speed says nothing about the tower.
inline constexpr float kWatchFloor = -5.0f;

// Plays a short game with the game and the bot both seeded by `seed`, as
// `tottertop --headless --scene 1 --mode short --autoplay --seed <seed>` does.
StackingResult PlayShortGame(std::uint64_t seed);

}  // namespace tt::bench
