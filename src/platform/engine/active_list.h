#pragma once
// The active components of one kind in one World, in the order they became active: its cameras,
// canvases, buttons, labels, sprites or lines. A component adds itself when it becomes active and
// removes itself when it becomes inactive, as a collider does with the physics system, so a list holds
// only live components of its own World:
//   void Camera::OnEnable() { world().Local<ActiveList<Camera>>().Add(this); }
#include <algorithm>
#include <vector>

namespace tt {

template <class T>
class ActiveList {
 public:
  void Add(T* component) { items_.push_back(component); }
  void Remove(T* component) { std::erase(items_, component); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace tt
