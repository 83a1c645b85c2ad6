#pragma once
namespace tt {
class World;
// The measured game (build index 2): the game scene plus a measuring bar that rises through the tower
// when the food runs out and declares the game won, a win screen with a play-again button, a goal zone
// whose countdown the pieces keep, and a label that tells it from a normal game. The promotional scene
// ends in it; `--scene 2` opens it.
void BuildMeasuredGameScene(World& world);
}  // namespace tt
