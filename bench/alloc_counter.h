#pragma once
// Counts heap allocations in the bench binary: those made on the calling thread through operator new
// while an AllocationWindow is open, and those of every thread through malloc and its kin (so operator
// new, C libraries and Box2D alike) while an AllThreadsWindow is open. Only the benchmarks link it; the
// game and the tests allocate as usual.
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

// Every thread's allocations, the save writer's included, from its opening to its closing. Under the
// address sanitizer, which brings its own malloc, only operator new is counted. One open at a time.
class AllThreadsWindow {
 public:
  AllThreadsWindow();
  ~AllThreadsWindow();
  AllThreadsWindow(const AllThreadsWindow&) = delete;
  AllThreadsWindow& operator=(const AllThreadsWindow&) = delete;

  std::uint64_t count() const;

 private:
  std::uint64_t start_;
};

// While one lives, what this thread allocates is left out of an AllThreadsWindow's count: for the
// benchmark's own bookkeeping between the frames it measures.
class NotCountedHere {
 public:
  NotCountedHere();
  ~NotCountedHere();
  NotCountedHere(const NotCountedHere&) = delete;
  NotCountedHere& operator=(const NotCountedHere&) = delete;

 private:
  bool was_;
};

// With TT_ALLOC_BACKTRACES=N in the environment, prints where the next counted allocations are made
// (the first N of them in the process) while this is on: the way to find them. An AllThreadsWindow
// prints those of every thread ("--- allocation on any thread") whenever TT_ALLOC_BACKTRACES is set.
void PrintAllocationBacktraces(bool on);

// Allocations counted on this thread since the process started, while any window was open.
std::uint64_t AllocationsCounted();

}  // namespace tt::bench
