#pragma once
// A few threads that draw horizontal bands of the offscreen picture at once: a pixel's colour depends
// only on the triangles over it, in their order, so bands drawn side by side give the same picture as
// the whole drawn by one thread. There are more bands than threads, each thread taking the next band
// left, since the triangles (a tower of food) crowd into a few of them. Run() allocates nothing, so a
// frame stays free of heap allocations.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace tt {

class BandWorkers {
 public:
  // `helpers` threads beside the caller's.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // Threads that run jobs, the caller's included.
  int Threads() const { return static_cast<int>(threads_.size()) + 1; }
  // Calls job(context, item, thread) once for every item in [0, items), on the threads (0 is the
  // caller's), and returns when every call has returned.
  using Job = void (*)(void* context, int item, int thread);
  void Run(Job job, void* context, int items);

 private:
  void Work(int thread);
  // Takes and runs items of Run `run` while there are any; whether it took one.
  bool Take(std::uint64_t run, int thread);

  std::vector<std::thread> threads_;
  std::mutex mutex_;  // for sleeping helpers and stopping
  std::condition_variable wake_;
  bool stopping_ = false;
  std::uint64_t run_ = 0;  // the caller's count of Runs
  // The Run's number, item count and next item (band_workers.cpp packs them); a Run's job and context
  // are set before its number is, and stay until all of its items are done.
  std::atomic<std::uint64_t> word_{0};
  std::atomic<int> completed_{0};
  Job job_ = nullptr;
  void* context_ = nullptr;
};

// Helpers for the offscreen picture on this machine: up to three, leaving a core to the rest.
int OffscreenBandHelpers();

}  // namespace tt
