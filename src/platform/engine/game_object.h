#pragma once
// A scene object: a name, a tag, a physics layer, an active flag, a place in the hierarchy, a transform
// and its components. Objects are owned by the World; create them with World::CreateObject (inside a scene
// builder or a template) and remove them with World::Destroy, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/transform.h"

namespace tt {

// Objects take their memory, and their lists theirs, from the block pool (see block_pool.h).
class GameObject : public PooledAllocation {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Becoming inactive makes every component of it and its children inactive (OnDisable); becoming active
  // again makes them active (OnEnable) without a second Start.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent, bool keepWorldPosition = false);

  World& world() const { return *world_; }
  LifeRef life() const { return lifetime_.Ref(); }
  bool IsRemoved() const { return removed_; }
  // Whether any of its components hears OnCollisionStay: a touching pair where neither side does is
  // passed over on every step.
  bool HearsStays() const { return (hooks_ & kHookStay) != 0; }
  bool survivesLoads() const { return survivesLoads_; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    owned->hooks_ = HooksOf<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The first component of type T that has not been removed, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->removed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return components_; }

  // Contact delivery from the physics layer: calls the moment on every live component.
  void SendCollisionEnter(GameObject& other);
  void SendCollisionStay(GameObject& other);
  void SendCollisionExit(GameObject& other);
  void SendTriggerEnter(GameObject& other);
  void SendTriggerExit(GameObject& other);

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  template <class Fn>
  void ForLiveComponents(Fn&& fn, std::uint8_t hook = kHookContacts);
  void RecountHooks();  // after a component is destroyed

  // What every physics step and frame reads of a piece (its parent, whether it is active, which moments
  // it hears, its place) comes first, together, so that those reads share as few cache lines as can be.
  GameObject* parent_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool removed_ = false;
  bool survivesLoads_ = false;
  // The hooked moments of its components (ComponentHooks), recounted when one is destroyed: the frame
  // and the contact calls pass over an object that has none of the one they call.
  std::uint8_t hooks_ = 0;
  Transform transform_;
  bool built_ = false;  // its components have been created (Awake); set once its builder has returned
  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<GameObject*> children_;
  ComponentList components_;
  Lifetime lifetime_;
};

}  // namespace tt
