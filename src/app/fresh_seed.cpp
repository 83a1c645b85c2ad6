#include "app/fresh_seed.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <random>

#include "platform/trace/trace.h"

namespace tt {

namespace {
// splitmix64's finaliser: every bit of the input moves about half the bits of the output.
std::uint64_t Mix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

std::uint64_t SystemRandom() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    return 0;  // no random source here: the clock alone still differs from launch to launch
  }
}
}  // namespace

std::uint64_t FreshSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // 32 bits: ten digits to type back after --seed.
  return Mix(nanos ^ Mix(SystemRandom())) & 0xffffffffull;
}

std::uint64_t ChooseSeed(std::optional<std::uint64_t> given, bool verbose) {
  if (given) return *given;
  const std::uint64_t seed = FreshSeed();
  if (trace::Enabled()) trace::Line("seed").Int("seed", static_cast<std::int64_t>(seed)).Str("from", "launch");
  if (verbose) std::fprintf(stderr, "tottertop: seed %llu (replay with --seed %llu)\n",
                            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  return seed;
}

}  // namespace tt
