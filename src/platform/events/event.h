#pragma once
// Process-wide events. Each is one object for the whole run, named by the class that owns it; the game
// declares all of its events in one catalogue:
//
//   namespace events::GameManager {
//   inline Event<> OnGameStart{"GameManager.OnGameStart"};
//   }
//
// A listener is a (component, operation) pair, compared by value: adding an equal pair twice makes it run
// twice, removing it removes every equal entry. A raise calls the listeners in the order they were added,
// on the list as it stood when the raise began (changes made by listeners count from the next raise),
// and skips listeners whose component has been destroyed. Nested raises run to completion inside.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/lifetime.h"
#include "platform/events/trace_args.h"
#include "platform/trace/trace.h"

namespace tt {

namespace detail {
template <class T>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
  using type = C;
};
}  // namespace detail

template <class... Args>
class Event {
 public:
  constexpr explicit Event(const char* name) : name_(name) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  const char* Name() const { return name_; }

  // `Op` is a member function of the listening component: Add<&GameManager::StartGame>(this).
  template <auto Op, class C>
  void Add(C* component) {
    Append(Listener{static_cast<const void*>(component), component->life(), true, &Thunk<Op, C>});
  }
  template <auto Op, class C>
  void Remove(C* component) {
    Erase(static_cast<const void*>(component), &Thunk<Op, C>);
  }

  // Class-wide listeners: a free or static function, with no component that could be destroyed.
  template <auto Fn>
  void AddStatic() {
    Append(Listener{nullptr, {}, false, &StaticThunk<Fn>});
  }
  template <auto Fn>
  void RemoveStatic() {
    Erase(nullptr, &StaticThunk<Fn>);
  }

  void Raise(Args... args) {
    if (trace::Enabled()) TraceRaise(args...);
    if (!list_) return;
    const std::shared_ptr<const List> snapshot = list_;  // later changes copy the list, not this one
    for (const Listener& l : *snapshot) {
      if (l.owned && l.life.expired()) continue;
      l.call(const_cast<void*>(l.target), args...);
    }
  }

  std::size_t ListenerCount() const { return list_ ? list_->size() : 0; }

 private:
  using Call = void (*)(void*, Args...);
  struct Listener {
    const void* target;
    LifeRef life;
    bool owned;
    Call call;
  };
  // From the block pool: a listener added or removed during a raise copies the list.
  using List = std::vector<Listener, PoolAllocator<Listener>>;

  template <auto Op, class C>
  static void Thunk(void* target, Args... args) {
    (static_cast<C*>(target)->*Op)(args...);
  }
  template <auto Fn>
  static void StaticThunk(void*, Args... args) {
    Fn(args...);
  }

  // Copy-on-write: a raise in progress keeps its own snapshot alive, so changes never disturb it. The
  // copy goes into the spare list, the one a raise before this one held, so listeners that come and go
  // during raises (the tutorial's stages) cost no allocation once both lists have grown.
  List& Writable() {
    if (!list_) {
      list_ = std::allocate_shared<List>(PoolAllocator<List>());
    } else if (list_.use_count() > 1) {
      if (spare_ && spare_.use_count() == 1) {
        *spare_ = *list_;  // keeps the spare's capacity
      } else {
        spare_ = std::allocate_shared<List>(PoolAllocator<List>(), *list_);
      }
      std::swap(list_, spare_);  // the raise's snapshot becomes the spare once the raise is over
    }
    return *list_;
  }
  void Append(Listener l) { Writable().push_back(std::move(l)); }
  void Erase(const void* target, Call call) {
    if (!list_) return;
    List& list = Writable();
    std::erase_if(list, [&](const Listener& l) { return l.target == target && l.call == call; });
  }

  void TraceRaise(const Args&... args) const {
    std::string json = "[";
    bool first = true;
    ((json += first ? "" : ",", first = false, AppendTraceArg(json, args)), ...);
    json += "]";
    trace::Line("event").Str("name", name_).Raw("args", json);
  }

  const char* name_;
  std::shared_ptr<List> list_;
  std::shared_ptr<List> spare_;
};

}  // namespace tt
