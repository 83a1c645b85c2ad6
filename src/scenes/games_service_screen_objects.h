#pragma once
namespace tt {
class World;
// The games service's leaderboards and achievements screens, drawn above the game-over screen and
// closed until a games-service button opens them.
void AddGamesServiceScreens(World& world);
}  // namespace tt
