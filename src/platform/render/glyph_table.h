#pragma once
// A table from a character at a pixel size (a key that is never 0) to what the font knows of it, in one
// flat block: adding an entry allocates nothing until the table is more than 3/4 full, so the first use
// of a character in a frame (a height label's new digit) does not go to the heap. A reference to an
// entry lasts until the next Insert.
#include <cstdint>
#include <utility>
#include <vector>

namespace tt {

template <class Value>
class GlyphTable {
 public:
  explicit GlyphTable(std::size_t capacity = 4096) : slots_(RoundUp(capacity)) {}

  Value* Find(std::uint64_t key) {
    for (std::size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key == key) return &slots_[i].value;
      if (slots_[i].key == 0) return nullptr;
    }
  }
  // Adds `key` (not in the table yet) and returns its value.
  Value& Insert(std::uint64_t key, Value value) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
    ++count_;
    return Place(key, std::move(value));
  }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    Value value{};
  };
  static std::size_t RoundUp(std::size_t n) {
    std::size_t c = 16;
    while (c < n)
      c *= 2;
    return c;
  }
  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots_.size() - 1);
  }
  Value& Place(std::uint64_t key, Value value) {
    std::size_t i = Home(key);
    while (slots_[i].key != 0)
      i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {key, std::move(value)};
    return slots_[i].value;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (Slot& s : old)
      if (s.key != 0) Place(s.key, std::move(s.value));
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace tt
