#pragma once
// The seed of a run. `--seed N` replays a game exactly; without it every launch deals a game of its own,
// from the clock and the operating system's random source, and says which (the trace and --verbose), so
// that a game worth seeing again can be replayed with --seed.
#include <cstdint>
#include <optional>

namespace tt {

// A seed no launch is likely to repeat: the clock's nanoseconds mixed with the system's random source
// (or the clock alone where that source cannot be read). Small enough to type back, and exact in JSON.
std::uint64_t FreshSeed();

// The seed given, or a fresh one, which is then written to the trace and, when `verbose`, to standard
// error. A given seed is not traced, so a run with --seed traces exactly what it always did.
std::uint64_t ChooseSeed(std::optional<std::uint64_t> given, bool verbose);

}  // namespace tt
