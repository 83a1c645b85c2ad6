#pragma once
namespace tt {
class Button;
class GameObject;
class InGameSettings;
class World;

struct GameOverObjects {
  GameObject& holder;  // the panel's parent, at full size: what a scene hides to keep the card away
  GameObject& panel;
  Button& replay;
  Button& menu;
};

// The game-over screen: a panel, hidden by a small scale until the screen grows it, with the message,
// the height reached, the mode's best, the replay and menu buttons (bound to the fan's actions) and the
// two games-service buttons; and the full-screen curtain above everything, not drawn until the screen
// is left.
GameOverObjects AddGameOverScreen(World& world, InGameSettings& settings);
}  // namespace tt
