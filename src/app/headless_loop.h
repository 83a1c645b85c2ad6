#pragma once
// The headless frame loop: a simulated clock at a fixed frame rate, run as fast as the machine allows.
#include <functional>

namespace tt {

class World;

inline constexpr double kDefaultHeadlessSeconds = 30;
// Frames per simulated second without --fps.
inline constexpr int kDefaultHeadlessFps = 60;
// With the bot playing, the run ends itself after the game; this only bounds a long or endless game.
inline constexpr double kAutoplayHeadlessSeconds = 600;

// Called around every frame with the time the frame is stamped with (screenshots use them).
struct FrameHooks {
  std::function<void(double frameTime)> before;
  std::function<void(double frameTime)> after;
};

// Runs frames stamped n / fps until `seconds` of simulated time have passed or the world asks to quit.
void RunHeadless(World& world, int fps, double seconds, const FrameHooks& hooks = {});

}  // namespace tt
