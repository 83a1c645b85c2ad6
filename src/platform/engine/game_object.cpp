/*
 * Keeps an object's place in the hierarchy, its activity, its components and its contact calls.
 * Activity in the hierarchy is worked out by walking up the parents, not stored, and changes to
 * it, to the layer or to the hooks raise counters in the World. Attaching a component merges its
 * hook bits into the object's mask; the Send calls test that mask first, then each component's own
 * bits and state.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/world.h"

namespace tt {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  transform_.owner = this;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  ++world_->activityChanges_;  // a component waiting for its Start may now be able to start
  // Under an inactive parent both values are false, so only the flag changes and nothing is
  // propagated.
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  const bool after = activeInHierarchy();
  if (before != after && built_) world_->PropagateActive(*this, after);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused too,
  // before anything has changed.
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) throw EngineMisuse("an object cannot become its own descendant: " + name_);
  ++world_->activityChanges_;  // under another parent it may be active now, or no longer
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.world_ = world_;
  // Only a new bit counts: adding hooks 4 to a mask of 1 gives 5, adding 1 leaves it.
  if ((hooks_ | c.hooks_) != hooks_) ++world_->hookChanges_;
  hooks_ |= c.hooks_;
  components_.push_back(std::move(component));
  world_->ComponentAttached(*this, c);
}

// A bit cannot simply be cleared, since another component may share it, so the mask is rebuilt.
void GameObject::RecountHooks() {
  const std::uint8_t before = hooks_;
  hooks_ = 0;
  for (const auto& c : components_)
    hooks_ |= c->hooks_;
  if (hooks_ != before) ++world_->hookChanges_;
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  ++world_->layerChanges_;  // the physics layer refilters this object's colliders before its next step
}

template <class Fn>
void GameObject::ForLiveComponents(Fn&& fn, std::uint8_t hook) {
  if (!(hooks_ & hook)) return;  // no component here hears this call (a tower piece)
  // Index loop: a contact call may add components to this object.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && !removed_; ++i) {
    Component& c = *components_[i];
    if (!(c.hooks_ & hook) || c.removed_ || !c.started_ || !c.enabledNow_) continue;
    fn(c);
  }
}

void GameObject::SendCollisionEnter(GameObject& other) {
  ForLiveComponents([&](Component& c) { c.OnCollisionEnter(other); });
}
void GameObject::SendCollisionStay(GameObject& other) {
  ForLiveComponents([&](Component& c) { c.OnCollisionStay(other); }, kHookStay);
}
void GameObject::SendCollisionExit(GameObject& other) {
  ForLiveComponents([&](Component& c) { c.OnCollisionExit(other); });
}
void GameObject::SendTriggerEnter(GameObject& other) {
  ForLiveComponents([&](Component& c) { c.OnTriggerEnter(other); });
}
void GameObject::SendTriggerExit(GameObject& other) {
  ForLiveComponents([&](Component& c) { c.OnTriggerExit(other); });
}

}  // namespace tt
