/*
 * Replaces the program's operator new and delete and, outside the address sanitizer, malloc and
 * its kin, to count allocations on their way to the C library. There are two counts: a per-thread
 * one raised in Allocate and AllocateAligned, and an atomic one for the whole process raised in
 * NoteAnyThread. With malloc counted, operator new reaches the second count through the malloc it
 * calls. The window classes switch counting on and report the difference from the count at their
 * opening.
 */
#include "alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

// The address sanitizer brings its own malloc; there only operator new is counted for every thread.
#if defined(__SANITIZE_ADDRESS__)
#define TT_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TT_COUNT_MALLOC 0
#endif
#endif
#ifndef TT_COUNT_MALLOC
#define TT_COUNT_MALLOC 1
#endif

namespace tt::bench {
namespace {
// Constant initialisers, so reading these inside malloc runs no initialisation code.
thread_local bool tCounting = false;
thread_local std::uint64_t tCount = 0;

std::atomic<bool> gAllThreads = false;
std::atomic<std::uint64_t> gAllCount = 0;
thread_local bool tNotCounted = false;

// TT_ALLOC_BACKTRACES=N prints where the first N counted allocations were made (to find them).
long BacktracesWanted() {
  static const long n = [] {
    const char* v = std::getenv("TT_ALLOC_BACKTRACES");
    return v ? std::atol(v) : 0L;
  }();
  return n;
}
thread_local bool tInBacktrace = false;
thread_local bool tBacktraces = false;
std::atomic<long> gPrinted = 0;

// What printing a backtrace allocates (the unwinder's first load) is the benchmark's, not counted.
template <std::size_t N>
void PrintBacktrace(const char (&line)[N]) {
  // tInBacktrace is tested first, so a nested allocation uses up no turn. fetch_add returns the
  // old value: with N=2 the calls that get 0 and 1 print, and the next gets 2 and returns.
  if (tInBacktrace || gPrinted.fetch_add(1) >= BacktracesWanted()) return;
  tInBacktrace = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  (void)!write(2, line, N - 1);
  // Writes straight to the descriptor, whereas backtrace_symbols would malloc its result.
  backtrace_symbols_fd(frames, n, 2);
  tInBacktrace = false;
}

void Note() {
  ++tCount;
  if (tBacktraces) PrintBacktrace("--- allocation\n");
}

// Any heap allocation of any thread: malloc's kin where they are counted, else operator new.
void NoteAnyThread() {
  // Relaxed order is enough: the count orders no other memory, and fetch_add loses no increment.
  if (!gAllThreads.load(std::memory_order_relaxed) || tNotCounted || tInBacktrace) return;
  gAllCount.fetch_add(1, std::memory_order_relaxed);
  if (BacktracesWanted() > 0) PrintBacktrace("--- allocation on any thread\n");
}

void* Allocate(std::size_t size) {
  if (!TT_COUNT_MALLOC) NoteAnyThread();
  if (tCounting) Note();
  // malloc(0) may return null, which would be taken for a failure; operator new must return a
  // pointer.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (!TT_COUNT_MALLOC) NoteAnyThread();
  if (tCounting) Note();
  const std::size_t a = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment, as aligned_alloc expects: 70 bytes at 32 become 101
  // / 32 * 32 = 96. Size 0 stays 0, so the call below asks for one whole unit.
  size = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, size == 0 ? a : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

AllocationWindow::AllocationWindow() : start_(tCount) {
  tCounting = true;
}
AllocationWindow::~AllocationWindow() {
  tCounting = false;
}
std::uint64_t AllocationWindow::count() const {
  // Valid only on the thread that opened the window, since tCount is per thread.
  return tCount - start_;
}
AllThreadsWindow::AllThreadsWindow() : start_(gAllCount.load()) {
  gAllThreads = true;
}
AllThreadsWindow::~AllThreadsWindow() {
  gAllThreads = false;
}
std::uint64_t AllThreadsWindow::count() const {
  return gAllCount.load() - start_;
}
// Keeps the earlier value so that these can nest: the inner one's end leaves the outer still in
// force. An AllocationWindow ignores the flag.
NotCountedHere::NotCountedHere() : was_(tNotCounted) {
  tNotCounted = true;
}
NotCountedHere::~NotCountedHere() {
  tNotCounted = was_;
}
void PrintAllocationBacktraces(bool on) {
  tBacktraces = on;
}
std::uint64_t AllocationsCounted() {
  return tCount;
}

}  // namespace tt::bench

void* operator new(std::size_t size) {
  return tt::bench::Allocate(size);
}
void* operator new[](std::size_t size) {
  return tt::bench::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return tt::bench::AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return tt::bench::AllocateAligned(size, align);
}
// Without exceptions, failure has to come back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return tt::bench::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return tt::bench::Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
// All the forms of new above get their memory from malloc or aligned_alloc, so free suits every
// delete; it also accepts null.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

#if TT_COUNT_MALLOC
// malloc and its kin, in front of the C library's own (which they call), so that what C code, Box2D
// and operator new allocate on any thread is seen. free stays the library's: the memory is its.
extern "C" {
// glibc's own entry points; calling malloc from the wrappers would recurse.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t align, std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) noexcept {
  // Refuses, uncounted, an alignment below a pointer's size or not a power of two: 24 & 23 is 16,
  // so 24 fails. Errors are returned, and *out is left alone.
  if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
  tt::bench::NoteAnyThread();
  void* p = __libc_memalign(align, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
  tt::bench::NoteAnyThread();
  return __libc_pvalloc(size);
}
}
#endif
