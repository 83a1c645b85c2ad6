#include "platform/engine/lifetime.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace tt {

namespace {

// Slots in chunks that never move, so a check reads its slot without a lock while another thread (a
// test's second World) makes or ends lives.
constexpr std::size_t kChunkSlots = 4096;
constexpr std::size_t kChunks = 4096;  // 16 million lives at once
using Chunk = std::array<std::atomic<std::uint32_t>, kChunkSlots>;

struct Slots {
  std::array<std::atomic<Chunk*>, kChunks> chunks{};
  std::mutex mutex;  // making and ending lives
  std::uint32_t used = 0;
  std::vector<std::uint32_t> free;
};

// Never destroyed: lives end in static destructors too (the events' listeners, class-wide state).
Slots& Table() {
  static Slots* const table = [] {
    auto* t = new Slots();
    t->free.reserve(kChunkSlots);  // lives end by the hundred when a scene goes
    return t;
  }();
  return *table;
}

std::atomic<std::uint32_t>& Generation(const Slots& t, std::uint32_t slot) {
  return (*t.chunks[slot / kChunkSlots].load(std::memory_order_acquire))[slot % kChunkSlots];
}

}  // namespace

bool LifeRef::expired() const {
  if (slot_ == kNone) return true;
  return Generation(Table(), slot_).load(std::memory_order_acquire) != generation_;
}

Lifetime::Lifetime() {
  Slots& t = Table();
  std::lock_guard lock(t.mutex);
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    if (t.used == kChunkSlots * kChunks) throw std::length_error("more than 16 million lives at once");
    if (t.used % kChunkSlots == 0) {
      auto* chunk = new Chunk();  // kept for the life of the process, as the table is
      for (auto& g : *chunk)
        g.store(0, std::memory_order_relaxed);
      t.chunks[t.used / kChunkSlots].store(chunk, std::memory_order_release);
    }
    slot_ = t.used++;
  }
  generation_ = Generation(t, slot_).load(std::memory_order_relaxed);
}

void Lifetime::End() {
  if (slot_ == LifeRef::kNone) return;
  Slots& t = Table();
  std::lock_guard lock(t.mutex);
  Generation(t, slot_).fetch_add(1, std::memory_order_acq_rel);
  t.free.push_back(slot_);
  slot_ = LifeRef::kNone;
}

}  // namespace tt
