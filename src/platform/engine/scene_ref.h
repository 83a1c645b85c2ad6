#pragma once
// A weak reference from a component to another object or component of its scene (a field the scene
// sets, such as the game manager's spawner). It reads as empty once the target has been destroyed, so
// a component never touches an object that is gone:
//
//   SceneRef<GameObject> assetSpawner;          // set by the scene builder: gm.assetSpawner = spawner;
//   if (GameObject* s = assetSpawner.get()) s->SetActive(false);
#include "platform/engine/lifetime.h"

namespace tt {

template <class T>
class SceneRef {
 public:
  SceneRef() = default;
  SceneRef(T& target) : target_(&target), life_(target.life()) {}  // NOLINT: set like a plain field

  // The target, or nullptr when none was set or it has been destroyed.
  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  LifeRef life_;
};

}  // namespace tt
