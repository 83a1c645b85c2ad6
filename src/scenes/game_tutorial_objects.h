#pragma once
// The game scene's teaching layers: the tutorial's overlay (its typed text and the hint animations) and
// the endless-mode explanation (welcome and unlimited-food texts, and the pointer at the end-game
// button, which brings the button out of the folded fan while it shows). Both are made in every game; each
// decides at its start whether it is needed. Both stop being drawn when the game ends, under the game-over
// screen.
namespace tt {

class Button;
class EndlessModeExplain;
class GameObject;
class TextLabel;
class TriggerAnimator;
class TutorialControl;
class World;

struct TutorialPlaces {
  GameObject& foodCounter;  // the HUD's badge of the food counter, which the last hint rings
  Button& endGameButton;    // the fan's end-game button, which the pointer points at
};

struct TutorialObjects {
  TutorialControl& tutorial;
  TriggerAnimator& hints;
  TextLabel& hintText;
  EndlessModeExplain& explain;
  GameObject& pointer;  // the explanation's arrow, placed under the end-game button
};

TutorialObjects AddTutorial(World& world, const TutorialPlaces& places);

}  // namespace tt
