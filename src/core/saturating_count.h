#pragma once
// Counters kept for the whole life of a player's progress (throws, games) stop at the largest value they
// can hold rather than wrap round to a negative count.
#include <limits>

namespace tt {

template <class Int>
void CountOne(Int& counter) {
  if (counter < std::numeric_limits<Int>::max()) ++counter;
}

}  // namespace tt
