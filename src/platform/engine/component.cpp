/*
 * Forwards a component's requests to its object and its World, passing the component along so that
 * timed calls and sequences are tied to it as well as to a name. Both pointers are used unchecked,
 * so they must be set before these methods are called.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace tt {

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return *world_;
}

bool Component::IsActive() const {
  return !removed_ && !object_->IsRemoved() && object_->activeInHierarchy();
}

void Component::Invoke(std::string name, std::function<void()> fn, double seconds) {
  world_->ScheduleCall(*this, std::move(name), std::move(fn), seconds);
}
void Component::CancelInvoke(std::string_view name) {
  world_->CancelCalls(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
  return world_->HasCalls(*this, name);
}

void Component::StartSequence(std::string name, Sequence sequence) {
  world_->StartSequence(*this, std::move(name), std::move(sequence));
}
void Component::StopSequence(std::string_view name) {
  // An empty name stops nothing: it is dropped here and does not reach the World.
  if (!name.empty()) world_->StopSequences(*this, name);
}
int Component::RunningSequences(std::string_view name) const {
  return world_->CountSequences(*this, name);
}

tween::Tweener& Component::tweens() const {
  return world_->tweens();
}
double Component::Time() const {
  return world_->clock().time;
}
float Component::DeltaTime() const {
  const Clock& c = world_->clock();
  // Inside a fixed step this is the fixed length, so the same movement code can scale by it in
  // either kind of update.
  return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}

void Component::Destroy(GameObject& object) const {
  world_->Destroy(object);
}
void Component::RemoveSelf() {
  world_->RemoveComponent(*this);
}

}  // namespace tt
