#pragma once
// Weak "is my owner still alive?" references. Objects and components own a Lifetime; tweens,
// delayed calls, sequences and event listeners keep a LifeRef and check it before touching the owner,
// so nothing is ever called on a destroyed object.
#include <memory>

namespace tt {

using LifeRef = std::weak_ptr<const void>;

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  // A copy of an owner is a different owner with a life of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  LifeRef Ref() const { return token_; }
  bool Alive() const { return token_ != nullptr; }
  // Ends the life early, before the owner's destructor runs (the owner is being torn down).
  void End() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

inline bool Alive(const LifeRef& ref) {
  return !ref.expired();
}

}  // namespace tt
