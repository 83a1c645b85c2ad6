#pragma once
// Counts the heap allocations made on the calling thread while a window is open, through the bench
// binary's own operator new. Only the benchmarks link it; the game and the tests allocate as usual.
#include <cstdint>

namespace tt::bench {

class AllocationWindow {
 public:
  AllocationWindow();   // starts counting on this thread
  ~AllocationWindow();  // stops
  AllocationWindow(const AllocationWindow&) = delete;
  AllocationWindow& operator=(const AllocationWindow&) = delete;

  std::uint64_t count() const;

 private:
  std::uint64_t start_;
};

// With TT_ALLOC_BACKTRACES=N in the environment, prints where the next counted allocations are made
// (the first N of them in the process) while this is on: the way to find them.
void PrintAllocationBacktraces(bool on);

// Allocations counted on this thread since the process started, while any window was open.
std::uint64_t AllocationsCounted();

}  // namespace tt::bench
