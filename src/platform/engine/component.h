#pragma once
// The base of every behaviour. A component lives on one GameObject and is called by the engine at its
// moments (see docs/architecture.md for their order):
//   Awake      created: once, right after the object (or the whole scene) has been built
//   OnEnable   becomes active: after Awake when its object is active, and on every re-activation
//   Start      once, before its first frame; in a freshly loaded scene after every component is active
//   Update     each frame, FixedUpdate each physics step (0.02 s)
//   OnCollision*/OnTrigger*  contacts, delivered after the physics step
//   OnDisable  becomes inactive: deactivation, removal, or the unloading of its scene
//   OnDestroy  destroyed, at the end of the frame in which it was removed
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/sequence.h"
#include "platform/events/event.h"

namespace tt {

class GameObject;
class World;
struct Transform;
namespace tween {
class Tweener;
}

// The per-frame and contact moments a component's class overrides, so that the frame and the contact
// calls pass over the objects and components that would only run an empty base moment.
enum ComponentHooks : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookContacts = 4,  // any of the collision and trigger calls
  kHookStay = 8,      // OnCollisionStay, made for every touching pair on every step: worth skipping
  kHookAll = 0xFF,
};

// Components take their memory from the block pool: pieces are spawned and lost all game long.
class Component : public PooledAllocation {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  LifeRef life() const { return lifetime_.Ref(); }

  // Active: its object is active in the hierarchy, and neither it nor its object has been removed.
  bool IsActive() const;
  bool IsRemoved() const { return removed_; }

  // Moments, called by the engine only.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnCollisionStay(GameObject& /*other*/) {}
  virtual void OnCollisionExit(GameObject& /*other*/) {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  // The activation rule in one line per listener, usually in the constructor:
  //   ListenWhileActive<&GameManager::StartGame>(events::GameManager::OnGameStart);
  // The listener is added each time the component becomes active and removed each time it becomes
  // inactive, before OnEnable and after OnDisable respectively.
  template <auto Op, class... Args>
  void ListenWhileActive(Event<Args...>& event) {
    using C = typename detail::MemberClass<decltype(Op)>::type;
    C* self = static_cast<C*>(this);
    bindings_.push_back({[&event, self] { event.template Add<Op>(self); },
                         [&event, self] { event.template Remove<Op>(self); }});
  }

  // Delayed call: `fn` (one of this component's own operations) runs after `seconds` of game time,
  // unless the component has been destroyed by then. It still runs while the object is inactive.
  void Invoke(std::string name, std::function<void()> fn, double seconds);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // Timed sequences by name; stopping a name stops every running sequence of that name here.
  void StartSequence(std::string name, Sequence sequence);
  void StopSequence(std::string_view name);
  int RunningSequences(std::string_view name) const;

  tween::Tweener& tweens() const;

  // Engine time: seconds since the application started, and this frame's (or physics step's) duration.
  double Time() const;
  float DeltaTime() const;

  void Destroy(GameObject& object) const;
  void RemoveSelf();

 private:
  friend class World;
  friend class GameObject;
  struct Binding {
    std::function<void()> add, remove;
  };

  // What the frame's loops read of every component they pass, first and together.
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool enabledNow_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool removed_ = false;
  // Set by GameObject::AddComponent from the class; a component made another way gets every moment.
  std::uint8_t hooks_ = kHookAll;
  World* world_ = nullptr;
  Lifetime lifetime_;
  std::vector<Binding, PoolAllocator<Binding>> bindings_;
};

// Which of the hooked moments T overrides: an inherited moment names Component's own member.
template <class T>
constexpr std::uint8_t HooksOf() {
  using C = Component;
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (C::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (C::*)()>) hooks |= kHookFixedUpdate;
  using Contact = void (C::*)(GameObject&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), Contact>) hooks |= kHookStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), Contact> ||
                !std::is_same_v<decltype(&T::OnCollisionStay), Contact> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), Contact> ||
                !std::is_same_v<decltype(&T::OnTriggerEnter), Contact> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), Contact>)
    hooks |= kHookContacts;
  return hooks;
}

}  // namespace tt
