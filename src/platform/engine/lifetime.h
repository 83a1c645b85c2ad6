#pragma once
// Weak "is my owner still alive?" references. Objects and components own a Lifetime; tweens,
// delayed calls, sequences and event listeners keep a LifeRef and check it before touching the owner,
// so nothing is ever called on a destroyed object.
//
// A Lifetime is a slot in a process-wide table and the slot's generation: ending the life moves the
// generation on, so every LifeRef to it reads as gone, also once the slot (or the memory of its owner)
// serves a new owner. Making and ending lives costs no heap allocation once the table has grown to the
// most lives there ever were at once.
#include <cstdint>

namespace tt {

class LifeRef {
 public:
  LifeRef() = default;
  // True once the owner's life has ended (and for a LifeRef that never named one).
  bool expired() const;
  void reset() { slot_ = kNone; }

 private:
  friend class Lifetime;
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  LifeRef(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = kNone;
  std::uint32_t generation_ = 0;
};

class Lifetime {
 public:
  Lifetime();
  ~Lifetime() { End(); }
  // A copy of an owner is a different owner with a life of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  LifeRef Ref() const { return Alive() ? LifeRef(slot_, generation_) : LifeRef(); }
  bool Alive() const { return slot_ != LifeRef::kNone; }
  // Ends the life early, before the owner's destructor runs (the owner is being torn down).
  void End();

 private:
  std::uint32_t slot_ = LifeRef::kNone;
  std::uint32_t generation_ = 0;
};

inline bool Alive(const LifeRef& ref) {
  return !ref.expired();
}

}  // namespace tt
