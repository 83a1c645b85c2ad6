#pragma once
// Memory for the objects and components that come and go all game long (every spawned piece is an
// object with nine components, every one of them gone when the piece falls out or the game restarts).
// A freed block is kept by its size, up to a bound per size, and handed out again to the next object of
// that size, so a spawn costs no heap allocation once the game has seen as many at once. The object
// itself is always built afresh (constructors and destructors run as usual), and its Lifetime ends with
// it, so nothing that referred to the old one can reach the new one.
#include <cstddef>
#include <new>

namespace tt::block_pool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// Fills the pool so that it holds at least `blocks` free blocks of every size up to `bytes`: the first
// small thing of its size made mid-game (an event's list copied during a raise) then finds one.
void KeepAtLeast(std::size_t blocks, std::size_t bytes);

// How many blocks are kept for reuse on this thread now (for tests).
std::size_t KeptBlocks();

inline constexpr std::size_t kGranule = 16;
inline constexpr std::size_t kLargest = 1024;  // larger blocks go straight to the heap
inline constexpr std::size_t kClasses = kLargest / kGranule;
inline constexpr std::size_t kKeptBytesPerClass = 64 * 1024;  // what one size may keep: 4 MiB in all

// Counts the blocks taken on this thread, by size, while it lives (recordings nest). KeepRoomFor then
// fills the pool so that `times` more of the same can be made without the heap, within the bound per
// size: what a growing tower needs is set aside at its first piece, not found mid-game.
class Recording {
 public:
  Recording();
  ~Recording();
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  void KeepRoomFor(std::size_t times) const;

 private:
  friend void* Allocate(std::size_t size);
  std::size_t taken_[kClasses] = {};
  Recording* outer_;
};

}  // namespace tt::block_pool

namespace tt {

// Derive from this (GameObject, Component) to take memory from the pool.
struct PooledAllocation {
  static void* operator new(std::size_t size) { return block_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { block_pool::Free(block, size); }
  // Over-aligned types are rare here; they go to the heap as usual.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(block, align);
  }
};

}  // namespace tt

namespace tt {

// A standard allocator over the pool, for the small lists every object and component keeps (its
// components, its event bindings, its fixtures): they grow as the object is built and go with it.
template <class T>
struct PoolAllocator {
  using value_type = T;
  static_assert(alignof(T) <= 16, "the pool's blocks are aligned to 16 bytes");
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT: rebinding, as std::allocator does
  T* allocate(std::size_t n) { return static_cast<T*>(block_pool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { block_pool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace tt
