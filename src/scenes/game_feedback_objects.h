#pragma once
namespace tt {
class GameObject;
class TextLabel;
class World;

struct FeedbackPlaces {
  GameObject& camera;   // shaken when the tower collapses
  TextLabel& modeBest;  // the HUD's label of the mode's best, flashed when it is beaten
  GameObject& gameOverPanel;  // the game-over card, which wears the new-best badge
};

// What the game scene shows the player when something happens: the squash and crumbs of a landing,
// the shake of a collapse, the new-best flash and badge, and the achievement card.
void AddFeedback(World& world, const FeedbackPlaces& places);

// The card that tells of an unlocked achievement, on a canvas of its own above the game-over screen;
// the menu has one too (leaving the credits unlocks one there).
void AddAchievementCard(World& world);
}  // namespace tt
