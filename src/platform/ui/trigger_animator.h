#pragma once
// A small animation state machine driven by named triggers, for hints drawn over the game. Each state
// is a looping clip: keyframed tracks that move, scale, turn or fade a few objects, plus the list of
// objects the state shows.
//
//   SetTrigger("swipe")  switches to the state of that name at once: every object that only other states
//                        show is switched off, the new state's objects are switched on, and its clip
//                        starts again from 0 (sampled at once, so the next frame drawn shows its start).
//
// A state with no objects shows nothing. An unknown trigger is logged and leaves the state as it is.
// Before the first trigger every object of every state is off. Each change of state is traced as
// {"kind":"anim","object":...,"state":...}.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/tween/ease.h"

namespace tt {

struct AnimKey {
  float time = 0;  // seconds from the start of the clip
  float value = 0;
  tween::Ease ease = tween::Ease::InOutSine;  // the curve from this key to the next one
};

// What a track writes into its object, once per frame.
using AnimProperty = std::function<void(GameObject&, float)>;

namespace anim {
void PositionX(GameObject& object, float x);  // local position, in the parent's units
void PositionY(GameObject& object, float y);
void Scale(GameObject& object, float scale);  // the same on both axes
void Rotation(GameObject& object, float degrees);
void Alpha(GameObject& object, float alpha);  // of its Image and its TextLabel
}  // namespace anim

struct AnimTrack {
  SceneRef<GameObject> target;
  AnimProperty property;
  std::vector<AnimKey> keys;  // in time order; before the first key its value holds, after the last too

  float Sample(float time) const;
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds; the clip starts again after this
  std::vector<SceneRef<GameObject>> shows;
  std::vector<AnimTrack> tracks;
};

class TriggerAnimator : public Component {
 public:
  // The objects it shows are switched off until a trigger names the state.
  void AddState(AnimState state);
  void SetTrigger(std::string_view name);
  // The current state's name; empty before the first trigger.
  const std::string& CurrentState() const;

  void Update() override;

 private:
  void Apply(const AnimState& state, float time) const;

  std::vector<AnimState> states_;
  int current_ = -1;
  double enteredAt_ = 0;
};

}  // namespace tt
