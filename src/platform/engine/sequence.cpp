#include "platform/engine/sequence.h"

#include <new>
#include <vector>

namespace tt {

namespace {

// Freed coroutine frames by size, for the next sequence of the same function. Bounded, so a burst of
// sequences does not keep its memory for good.
struct FreeFrames {
  std::size_t size;
  std::vector<void*> frames;
};
constexpr std::size_t kKeptPerSize = 16;

struct FramePool {
  std::vector<FreeFrames> bySize;
  ~FramePool() {
    for (FreeFrames& f : bySize)
      for (void* p : f.frames)
        ::operator delete(p);
  }
  FreeFrames& For(std::size_t size) {
    for (FreeFrames& f : bySize)
      if (f.size == size) return f;
    bySize.push_back({size, {}});
    bySize.back().frames.reserve(kKeptPerSize);
    return bySize.back();
  }
};

FramePool& Pool() {
  static thread_local FramePool pool;
  return pool;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  FreeFrames& free = Pool().For(size);
  if (free.frames.empty()) return ::operator new(size);
  void* frame = free.frames.back();
  free.frames.pop_back();
  return frame;
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  FreeFrames& free = Pool().For(size);
  if (free.frames.size() < kKeptPerSize) {
    free.frames.push_back(frame);  // never grows: reserved when the size was first seen
    return;
  }
  ::operator delete(frame);
}

}  // namespace tt
