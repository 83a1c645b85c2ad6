/*
 * Implements the seeded generator and the one shared stream behind the static Random calls. Each
 * draw advances the same four-word state, so the order of calls decides what every later caller
 * gets.
 */
#include "platform/engine/random.h"

namespace tt {

namespace {
RandomStream& Shared() {
  static RandomStream stream(1);
  return stream;
}
// Matches the seed Shared() starts with, so CurrentSeed is right before any call to Seed.
std::uint64_t sharedSeed = 1;

std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

// The mixing is one-to-one and z differs in each round, so the four words differ and cannot all be
// zero, a state Next would never leave.
void RandomStream::Reseed(std::uint64_t seed) {
  std::uint64_t z = seed;
  for (auto& s : s_) {
    z += 0x9e3779b97f4a7c15ull;
    std::uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    s = x ^ (x >> 31);
  }
}

std::uint64_t RandomStream::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened before subtracting, since a range such as INT_MIN to INT_MAX overflows an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x;
  // For a span of 10 the limit is UINT64_MAX - 5, so the top six values are drawn again.
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(x % span));
}

float RandomStream::Value() {
  return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float RandomStream::Range(float min, float max) {
  const float unit = static_cast<float>(Next() >> 40) * (1.0f / 16777215.0f);  // 0..1 inclusive
  return min + (max - min) * unit;
}

void Random::Seed(std::uint64_t seed) {
  sharedSeed = seed;
  Shared().Reseed(seed);
}
std::uint64_t Random::CurrentSeed() {
  return sharedSeed;
}
int Random::Range(int min, int maxExclusive) {
  return Shared().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
  return Shared().Range(min, max);
}
float Random::Value() {
  return Shared().Value();
}
std::uint64_t Random::Next() {
  return Shared().Next();
}

}  // namespace tt
