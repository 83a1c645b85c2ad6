#include "platform/render/band_workers.h"

#include <algorithm>

namespace tt {

namespace {
// How long a helper keeps looking for the next job before it sleeps: a frame's big batches come within
// a fraction of a millisecond of each other, and waking a sleeping thread takes longer than that.
constexpr int kSpins = 20000;

// The hand-out word: the Run's number, its item count and the next item to take, in one atomic, so
// that a helper late for one Run can never take an item of the next.
constexpr int kMaxItems = 0xFFFFF;
constexpr std::uint64_t kRuns = 0xFFFFFF;
constexpr std::uint64_t Pack(std::uint64_t run, std::uint64_t items, std::uint64_t next) {
  return run << 40 | items << 20 | next;
}
constexpr std::uint64_t RunOf(std::uint64_t word) {
  return word >> 40;
}
constexpr std::uint64_t ItemsOf(std::uint64_t word) {
  return (word >> 20) & 0xFFFFF;
}
constexpr std::uint64_t NextOf(std::uint64_t word) {
  return word & 0xFFFFF;
}
}  // namespace

BandWorkers::BandWorkers(int helpers) {
  threads_.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
  for (int i = 0; i < helpers; ++i)
    threads_.emplace_back([this, thread = i + 1] { Work(thread); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_)
    t.join();
}

void BandWorkers::Run(Job job, void* context, int items) {
  items = std::min(items, kMaxItems);
  if (items <= 0) return;
  job_ = job;
  context_ = context;
  completed_.store(0, std::memory_order_relaxed);
  run_ = run_ % kRuns + 1;  // 1 to kRuns, round and round: a helper only asks whether it changed
  {
    // Under the lock, so that a helper about to sleep either sees the new word or is woken for it.
    std::lock_guard lock(mutex_);
    word_.store(Pack(run_, static_cast<std::uint64_t>(items), 0), std::memory_order_release);
  }
  wake_.notify_all();
  Take(run_, 0);
  // Only items already taken are waited for: a helper still asleep takes none, and the caller has
  // drawn whatever was left.
  while (completed_.load(std::memory_order_acquire) != items)
    std::this_thread::yield();
}

bool BandWorkers::Take(std::uint64_t run, int thread) {
  bool took = false;
  std::uint64_t word = word_.load(std::memory_order_acquire);
  for (;;) {
    if (RunOf(word) != run || NextOf(word) >= ItemsOf(word)) return took;
    if (!word_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel, std::memory_order_acquire))
      continue;
    took = true;
    job_(context_, static_cast<int>(NextOf(word)), thread);
    completed_.fetch_add(1, std::memory_order_release);
    word = word_.load(std::memory_order_acquire);
  }
}

void BandWorkers::Work(int thread) {
  std::uint64_t seen = 0;
  for (;;) {
    std::uint64_t run = RunOf(word_.load(std::memory_order_acquire));
    for (int spin = 0; spin < kSpins && run == seen; ++spin)
      run = RunOf(word_.load(std::memory_order_acquire));
    if (run == seen) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || RunOf(word_.load(std::memory_order_acquire)) != seen; });
      if (stopping_) return;
      run = RunOf(word_.load(std::memory_order_acquire));
    }
    seen = run;
    Take(run, thread);
  }
}

int OffscreenBandHelpers() {
#ifdef __EMSCRIPTEN__
  return 0;  // a browser build has no threads
#else
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, 3);
#endif
}

}  // namespace tt
