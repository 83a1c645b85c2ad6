#pragma once
namespace tt {
class GameObject;
class TextLabel;
class World;

// The labels and the marker, for the builders that place and dress them.
struct ScoreObjects {
  TextLabel& height;      // the tower now
  GameObject& marker;     // the best-height marker in the world
  TextLabel& bestNumber;  // on the marker
  TextLabel& bestHeight;  // this game's best
  TextLabel& modeBest;    // the stored best of the mode being played
  TextLabel& gameType;
};

// The height labels and best-height marker, the mode labels, the text table, and the games-service
// objects of the game scene.
ScoreObjects AddScoreObjects(World& world);
}  // namespace tt
