#pragma once
// Puts every class-wide value of the game back to where it stands at process start, as a fresh run
// finds it: each owner resets its own fields (its ResetClassWideState, declared next to them), and this
// calls every owner. The tests call it between cases; anything that starts a run afresh in the same
// process calls it before loading the first scene.
namespace tt {

void ResetAllClassWideState();

}  // namespace tt
