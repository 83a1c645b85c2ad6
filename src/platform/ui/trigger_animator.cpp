/*
 * Plays one looping keyframe clip at a time on scene objects, chosen by state name. SetTrigger
 * looks up the state, settles which objects are active and writes the clip's values at time 0.
 * After that, Update turns the time since entry into a clip time, and Apply writes each track's
 * sampled value into its target. current_ indexes states_ and stays -1 until a trigger succeeds,
 * so Update and CurrentState test it before indexing.
 */
#include "platform/ui/trigger_animator.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/trace/trace.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

namespace anim {
void PositionX(GameObject& object, float x) {
  object.transform().localPosition.x = x;
}
void PositionY(GameObject& object, float y) {
  object.transform().localPosition.y = y;
}
void Scale(GameObject& object, float scale) {
  object.transform().localScale = {scale, scale, 1};
}
void Rotation(GameObject& object, float degrees) {
  object.transform().localRotation = degrees;
}
void Alpha(GameObject& object, float alpha) {
  if (Image* image = object.GetComponent<Image>()) image->color.a = alpha;
  if (TextLabel* label = object.GetComponent<TextLabel>()) label->color.a = alpha;
}
}  // namespace anim

float AnimTrack::Sample(float time) const {
  // A track without keys still writes to its target: the property is set to 0.
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimKey& a = keys[i];
    const AnimKey& b = keys[i + 1];
    // A time exactly on a key belongs to the pair that starts there, so where two later keys share
    // a time, the second one's value takes over.
    if (time >= b.time) continue;
    const float span = b.time - a.time;
    const float along = span > 0 ? (time - a.time) / span : 1;
    // With keys of 10 at 0 s and 30 at 2 s, time 0.5 gives along = 0.25; the earlier key's ease
    // reshapes that fraction before it scales the difference of 20.
    return a.value + (b.value - a.value) * tween::Evaluate(a.ease, along);
  }
  return keys.back().value;
}

void TriggerAnimator::AddState(AnimState state) {
  if (current_ < 0)
    for (const SceneRef<GameObject>& ref : state.shows)
      if (GameObject* o = ref.get()) o->SetActive(false);
  states_.push_back(std::move(state));
}

const std::string& TriggerAnimator::CurrentState() const {
  static const std::string none;
  return current_ < 0 ? none : states_[static_cast<std::size_t>(current_)].name;
}

void TriggerAnimator::SetTrigger(std::string_view name) {
  int next = -1;
  // The search runs to the end, so of several states with the same name the one added last wins.
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) next = static_cast<int>(i);
  if (next < 0) {
    Log(gameObject().name() + ": no animation state named '" + std::string(name) + "'");
    return;
  }
  const AnimState& state = states_[static_cast<std::size_t>(next)];
  auto shownByNext = [&state](const GameObject* o) {
    for (const SceneRef<GameObject>& ref : state.shows)
      if (ref.get() == o) return true;
    return false;
  };
  // Off first, then on, and nothing switched off and on again: an object both states show keeps going.
  for (const AnimState& other : states_)
    for (const SceneRef<GameObject>& ref : other.shows)
      if (GameObject* o = ref.get(); o && !shownByNext(o)) o->SetActive(false);
  for (const SceneRef<GameObject>& ref : state.shows)
    if (GameObject* o = ref.get()) o->SetActive(true);
  current_ = next;
  // Triggering the current state again also gets here, restarting its clip while its objects stay
  // active.
  enteredAt_ = Time();
  Apply(state, 0);
  if (trace::Enabled()) trace::Line("anim").Str("object", gameObject().name()).Str("state", state.name);
}

void TriggerAnimator::Update() {
  if (current_ < 0) return;
  const AnimState& state = states_[static_cast<std::size_t>(current_)];
  const double elapsed = Time() - enteredAt_;
  // With length 2 and 5.5 s elapsed the clip time is 1.5. A length of 0 or less holds the clip at
  // its start.
  const float time = state.length > 0 ? static_cast<float>(std::fmod(elapsed, double(state.length))) : 0;
  Apply(state, time);
}

void TriggerAnimator::Apply(const AnimState& state, float time) const {
  for (const AnimTrack& track : state.tracks)
    if (GameObject* o = track.target.get(); o && track.property) track.property(*o, track.Sample(time));
}

}  // namespace tt
