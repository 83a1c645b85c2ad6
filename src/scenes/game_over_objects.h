#pragma once
namespace tt {
class World;
// The game-over screen: a panel, hidden by a small scale until the screen grows it, with the message,
// the height reached, the mode's best, replay and menu buttons and the two games-service buttons; and
// the full-screen curtain above everything, not drawn until the screen is left.
void AddGameOverScreen(World& world);
}  // namespace tt
