#pragma once
// A five-second countdown while its object stays inside a zone tagged "Goal". It only writes debug
// lines. Any contact of its trigger that ends stops every countdown, not only the goal zone's; entering
// the goal zone twice runs two countdowns until one leave stops both.
#include "platform/engine/component.h"

namespace tt {

class InsideGoal : public Component {
 public:
  static constexpr double kCountdownSeconds = 5;

  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;

 private:
  Sequence GoalTimer();
};

}  // namespace tt
