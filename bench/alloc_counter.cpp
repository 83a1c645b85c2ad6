#include "alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace tt::bench {
namespace {
thread_local bool tCounting = false;
thread_local std::uint64_t tCount = 0;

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

void Note() {
  ++tCount;
  static long printed = 0;
  if (!tBacktraces || tInBacktrace || printed >= BacktracesWanted()) return;
  tInBacktrace = true;
  ++printed;
  void* frames[24];
  const int n = backtrace(frames, 24);
  static const char kLine[] = "--- allocation\n";
  (void)!write(2, kLine, sizeof kLine - 1);
  backtrace_symbols_fd(frames, n, 2);
  tInBacktrace = false;
}

void* Allocate(std::size_t size) {
  if (tCounting) Note();
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (tCounting) Note();
  const std::size_t a = static_cast<std::size_t>(align);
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
  return tCount - start_;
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
