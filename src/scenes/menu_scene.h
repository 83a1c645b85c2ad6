#pragma once
namespace tt {
class World;
// The menu scene (build index 0): the title, the main menu and its panels.
void BuildMenuScene(World& world);
}  // namespace tt
