#include "platform/engine/block_pool.h"

#include <algorithm>
#include <array>

// Under AddressSanitizer a kept block is poisoned, so touching an object after its removal is still
// reported, as it would be for memory given back to the heap.
#if defined(__SANITIZE_ADDRESS__)
#define TT_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TT_POOL_ASAN 1
#endif
#endif
#ifdef TT_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define TT_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TT_POISON(p, n) ((void)(p), (void)(n))
#define TT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tt::block_pool {

namespace {

thread_local Recording* recording = nullptr;

struct FreeBlock {
  FreeBlock* next;
};

// One per thread, so no lock: a block freed on another thread than the one that made it is kept there.
thread_local bool poolGone = false;  // from the thread's end on, blocks go to and come from the heap

struct Pool {
  std::array<FreeBlock*, kClasses> heads{};
  std::array<std::size_t, kClasses> counts{};
  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool();
};

thread_local Pool pool;

std::size_t ClassOf(std::size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}
std::size_t BlockBytes(std::size_t cls) {
  return (cls + 1) * kGranule;
}

// Takes the first kept block of class `c` (there must be one).
FreeBlock* Pop(std::size_t c) {
  FreeBlock* b = pool.heads[c];
  TT_UNPOISON(b, BlockBytes(c));
  pool.heads[c] = b->next;
  --pool.counts[c];
  return b;
}

void Push(std::size_t c, void* block) {
  auto* b = static_cast<FreeBlock*>(block);
  b->next = pool.heads[c];
  pool.heads[c] = b;
  ++pool.counts[c];
  TT_POISON(b, BlockBytes(c));
}

Pool::~Pool() {
  poolGone = true;
  for (std::size_t c = 0; c < kClasses; ++c)
    while (heads[c])
      ::operator delete(Pop(c));
}

// Puts fresh blocks of class `c` into the pool until it holds `wanted`.
void FillTo(std::size_t c, std::size_t wanted) {
  while (pool.counts[c] < wanted)
    Push(c, ::operator new(BlockBytes(c)));
}

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest || poolGone) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  for (Recording* r = recording; r; r = r->outer_)
    ++r->taken_[c];
  if (pool.heads[c]) return Pop(c);
  return ::operator new(BlockBytes(c));
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargest || poolGone) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(size);
  if ((pool.counts[c] + 1) * BlockBytes(c) > kKeptBytesPerClass) {
    ::operator delete(block);
    return;
  }
  Push(c, block);
}

Recording::Recording() : outer_(recording) {
  recording = this;
}

Recording::~Recording() {
  recording = outer_;
}

void Recording::KeepRoomFor(std::size_t times) const {
  if (poolGone) return;
  for (std::size_t c = 0; c < kClasses; ++c) {
    const std::size_t most = kKeptBytesPerClass / BlockBytes(c);
    const std::size_t wanted = std::min(taken_[c] * times, most);
    FillTo(c, wanted);
  }
}

void KeepAtLeast(std::size_t blocks, std::size_t bytes) {
  if (poolGone) return;
  for (std::size_t c = 0; c < kClasses && BlockBytes(c) <= bytes; ++c) {
    const std::size_t wanted = std::min(blocks, kKeptBytesPerClass / BlockBytes(c));
    FillTo(c, wanted);
  }
}

std::size_t KeptBlocks() {
  std::size_t n = 0;
  for (std::size_t c : pool.counts)
    n += c;
  return n;
}

}  // namespace tt::block_pool
