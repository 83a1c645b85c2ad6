#pragma once
// The headless frame loop: a simulated clock at a fixed frame rate, run as fast as the machine allows.
namespace tt {

class World;

inline constexpr double kDefaultHeadlessSeconds = 30;
// With the bot playing, the run ends itself after the game; this only bounds a long or endless game.
inline constexpr double kAutoplayHeadlessSeconds = 600;

// Runs frames stamped n / fps until `seconds` of simulated time have passed or the world asks to quit.
void RunHeadless(World& world, int fps, double seconds);

}  // namespace tt
