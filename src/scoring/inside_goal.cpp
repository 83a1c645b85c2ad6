/*
 * Runs a named countdown sequence: entering a "Goal" trigger starts it, and a trigger exit stops
 * it by that name, so the name must be the same in both calls.
 */
#include "scoring/inside_goal.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace tt {

void InsideGoal::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag("Goal")) StartSequence("GoalTimer", GoalTimer());
}

void InsideGoal::OnTriggerExit(GameObject& /*other*/) {
  Log("Leaving Goal - Stopping Countdown");
  StopSequence("GoalTimer");
}

Sequence InsideGoal::GoalTimer() {
  Log("Inside Goal - Starting Countdown");
  co_await WaitSeconds(kCountdownSeconds);
  Log("You Win!");
}

}  // namespace tt
