// The helpers that draw bands of the offscreen picture: every item of every Run is done exactly once,
// by someone, whether the helpers are busy, asleep or late, and the Run returns only when all are done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "platform/render/band_workers.h"

namespace tt {
namespace {

struct Tally {
  std::vector<std::atomic<int>> done = std::vector<std::atomic<int>>(64);
  std::atomic<int> wrongThread{0};
  int threads = 1;
};

void Count(void* context, int item, int thread) {
  auto& tally = *static_cast<Tally*>(context);
  tally.done[static_cast<std::size_t>(item)].fetch_add(1);
  if (thread < 0 || thread >= tally.threads) tally.wrongThread.fetch_add(1);
}

TEST(BandWorkers, DoEveryItemOnceWhetherHelpersAreAwakeOrAsleep) {
  for (const int helpers : {0, 1, 3}) {
    BandWorkers workers(helpers);
    std::mt19937 rng(static_cast<unsigned>(helpers) + 1);
    for (int run = 0; run < 3000; ++run) {
      // Now and then a pause long enough for the helpers to go to sleep.
      if (run % 500 == 499) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Tally tally;
      tally.threads = workers.Threads();
      const int items = 1 + static_cast<int>(rng() % 64);
      workers.Run(&Count, &tally, items);
      int wrong = 0;
      for (int i = 0; i < 64; ++i)
        wrong += tally.done[static_cast<std::size_t>(i)].load() != (i < items ? 1 : 0) ? 1 : 0;
      ASSERT_EQ(wrong, 0) << "helpers " << helpers << ", run " << run << " of " << items << " items";
      ASSERT_EQ(tally.wrongThread.load(), 0);
    }
  }
}

}  // namespace
}  // namespace tt
