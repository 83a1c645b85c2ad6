#pragma once
// Random numbers for the game, from one seedable generator (--seed), so a headless run replays exactly.
// The mapping from raw bits to ranges is our own, not the standard library's distributions, whose results
// differ between library versions.
#include <cstdint>

namespace tt {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t CurrentSeed();
  // A whole number from min up to, not including, maxExclusive (min when the range is empty).
  static int Range(int min, int maxExclusive);
  // A float from min to max, both included.
  static float Range(float min, float max);
  // A float in [0, 1).
  static float Value();
  // The raw generator step, for code that keeps its own stream (the autoplay bot).
  static std::uint64_t Next();
};

// A small generator with its own state: splitmix64 seeding, xoshiro256** steps.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) { Reseed(seed); }
  void Reseed(std::uint64_t seed);
  std::uint64_t Next();
  int Range(int min, int maxExclusive);
  float Range(float min, float max);
  float Value();

 private:
  std::uint64_t s_[4];
};

}  // namespace tt
