#include "platform/physics/contact_book.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace tt {

ContactBook::ContactBook() {
  // Sized once for a busy step, so the notes of a step never grow the lists mid-game.
  notes_.reserve(256);
  delivering_.reserve(256);
  stayKeys_.reserve(1024);
  heard_.reserve(1024);
}

void ContactBook::Begin(const ContactSide& a, const ContactSide& b, bool trigger, std::int64_t step) {
  const Key key = KeyOf(a.collider, b.collider);
  auto [it, fresh] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (fresh) {
    const bool aFirst = a.collider < b.collider;
    pair.first = aFirst ? a : b;
    pair.second = aFirst ? b : a;
    pair.trigger = trigger;
    pair.beganAt = step;
    NoteIfHeard(key, pair);
  }
  if (++pair.contacts == 1) notes_.push_back({Kind::Begin, pair});
}

void ContactBook::End(std::uint64_t colliderA, std::uint64_t colliderB) {
  auto it = pairs_.find(KeyOf(colliderA, colliderB));
  if (it == pairs_.end()) return;
  if (--it->second.contacts > 0) return;
  const auto heard = std::lower_bound(heard_.begin(), heard_.end(), it->first);
  if (heard != heard_.end() && *heard == it->first) heard_.erase(heard);
  notes_.push_back({Kind::End, std::move(it->second)});
  pairs_.erase(it);
}

void ContactBook::NoteIfHeard(const Key& key, const Pair& pair) {
  if (pair.trigger || !(pair.first.object->HearsStays() || pair.second.object->HearsStays())) return;
  heard_.insert(std::lower_bound(heard_.begin(), heard_.end(), key), key);
}

void ContactBook::FindHeardPairs() {
  heard_.clear();
  for (const auto& [key, pair] : pairs_)
    if (Alive(pair.first.life) && Alive(pair.second.life)) NoteIfHeard(key, pair);
}

void ContactBook::DropPairsOfGoneObjects() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const Pair& p = it->second;
    if (Alive(p.first.life) && Alive(p.second.life)) {
      ++it;
      continue;
    }
    // Its object went without Box2D noting an end; nothing left to tell.
    const auto heard = std::lower_bound(heard_.begin(), heard_.end(), it->first);
    if (heard != heard_.end() && *heard == it->first) heard_.erase(heard);
    it = pairs_.erase(it);
  }
}

namespace {
// An object marked for removal takes no further part in contact calls, on either side.
bool BothStillThere(const ContactSide& a, const ContactSide& b) {
  return Alive(a.life) && Alive(b.life) && !a.object->IsRemoved() && !b.object->IsRemoved();
}
}  // namespace

void ContactBook::Send(Kind kind, bool trigger, const ContactSide& to, const ContactSide& other) {
  if (!BothStillThere(to, other)) return;
  GameObject& receiver = *to.object;
  GameObject& named = *other.object;
  if (kind == Kind::Begin) {
    trigger ? receiver.SendTriggerEnter(named) : receiver.SendCollisionEnter(named);
  } else {
    trigger ? receiver.SendTriggerExit(named) : receiver.SendCollisionExit(named);
  }
}

void ContactBook::SendStay(const ContactSide& to, const ContactSide& other) {
  if (!BothStillThere(to, other) || !to.object->HearsStays()) return;
  to.object->SendCollisionStay(*other.object);
}

std::size_t ContactBook::Deliver(std::int64_t step, std::uint64_t hookChanges, std::uint64_t objectsDestroyed) {
  // A call may switch colliders off or deactivate objects, which notes more ends: those wait for the
  // next delivery, and the stays below re-check that their pair still exists.
  delivering_.swap(notes_);
  for (const Note& n : delivering_) {
    Send(n.kind, n.pair.trigger, n.pair.first, n.pair.second);
    Send(n.kind, n.pair.trigger, n.pair.second, n.pair.first);
  }
  delivering_.clear();

  if (objectsDestroyed != destroyedSeen_) {
    destroyedSeen_ = objectsDestroyed;
    DropPairsOfGoneObjects();
  }
  if (hookChanges != hookChangesSeen_) {
    hookChangesSeen_ = hookChanges;
    FindHeardPairs();
  }
  // The calls below may end pairs (and so change the list): they go through a copy of it.
  const std::size_t looked = heard_.size();
  stayKeys_.clear();
  for (const Key& key : heard_) {
    auto it = pairs_.find(key);
    if (it != pairs_.end() && it->second.beganAt != step) stayKeys_.push_back(key);
  }
  for (std::size_t i = 0; i < stayKeys_.size(); ++i) {
    auto it = pairs_.find(stayKeys_[i]);
    if (it == pairs_.end()) continue;
    SendStay(it->second.first, it->second.second);
    it = pairs_.find(stayKeys_[i]);  // the first call may have ended the pair
    if (it == pairs_.end()) continue;
    SendStay(it->second.second, it->second.first);
  }
  return looked;
}

}  // namespace tt
