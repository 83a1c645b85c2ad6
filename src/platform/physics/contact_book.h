#pragma once
// The physics layer's own record of which collider pairs touch, kept from Box2D's begin and end notes.
// Box2D only revisits contacts of awake bodies, so "still touching" comes from here, not from Box2D:
// a piece asleep on the platform still gets its stay call on every step.
//
// Delivery, after each physics step, to the components of both objects (the pair's first collider's
// object first):
//   - begins and ends in the order they happened: OnCollisionEnter/Exit, or OnTriggerEnter/Exit when
//     either collider is a trigger;
//   - then OnCollisionStay for every solid pair that touches and did not begin in this step, to each
//     side that has a component hearing stays (a pair of two tower pieces costs no call).
// A pair ends when the colliders part, when either is switched off, or when either object is
// deactivated; the end is delivered after the next step. An object marked for removal takes no further
// part in contact calls, on either side, and its pairs are dropped without an exit when it is destroyed
// at the end of the frame: there is no object left to name as the other one.
// Each call re-checks both objects first, so a call may remove, deactivate or re-tag objects.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <utility>
#include <vector>

#include "platform/engine/lifetime.h"

namespace tt {

class GameObject;

struct ContactSide {
  std::uint64_t collider = 0;  // the collider's id: pairs are keyed by collider, not by object
  GameObject* object = nullptr;
  LifeRef life;  // the object's life; checked before every call that names it
};

class ContactBook {
 public:
  ContactBook();

  // One Box2D contact between the two colliders started or stopped touching. A pair may touch through
  // several contacts (colliders made of several convex pieces); it begins with the first, ends with the
  // last.
  void Begin(const ContactSide& a, const ContactSide& b, bool trigger, std::int64_t step);
  void End(std::uint64_t colliderA, std::uint64_t colliderB);

  // Makes the calls for everything noted since the last delivery; `step` is the step just taken.
  // `hookChanges` and `objectsDestroyed` are the World's counters of the same names: while neither has
  // moved, the pairs that may hear stays are the ones the book already knows, and no pair has lost an
  // object. Returns how many pairs it looked at for stay calls.
  std::size_t Deliver(std::int64_t step, std::uint64_t hookChanges, std::uint64_t objectsDestroyed);

  std::size_t TouchingCount() const { return pairs_.size(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // lower collider id first
  enum class Kind { Begin, End };
  struct Pair {
    ContactSide first, second;
    bool trigger = false;
    int contacts = 0;
    std::int64_t beganAt = 0;
  };
  struct Note {
    Kind kind;
    Pair pair;
  };

  static Key KeyOf(std::uint64_t a, std::uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }
  static void Send(Kind kind, bool trigger, const ContactSide& to, const ContactSide& other);
  static void SendStay(const ContactSide& to, const ContactSide& other);

  // Pairs begin and end all the time: their nodes come back to this pool and are used again, so a
  // contact costs no heap allocation once the pool holds as many as ever touched at once.
  std::pmr::unsynchronized_pool_resource pairNodes_;
  std::pmr::map<Key, Pair> pairs_{&pairNodes_};
  // The solid pairs with a side that hears stays, in key order (the order the calls are made in): kept
  // as pairs begin and end, and made again from every pair when some object's moments have changed.
  // Most touching pairs are two tower pieces, which nobody asks about, and are never walked.
  void NoteIfHeard(const Key& key, const Pair& pair);
  void FindHeardPairs();
  void DropPairsOfGoneObjects();
  std::vector<Key> heard_;
  std::uint64_t hookChangesSeen_ = ~std::uint64_t{0};
  std::uint64_t destroyedSeen_ = 0;

  std::vector<Note> notes_;
  std::vector<Note> delivering_;  // the notes being delivered; both keep their capacity
  std::vector<Key> stayKeys_;     // reused each step
};

}  // namespace tt
