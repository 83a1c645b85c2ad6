#pragma once
namespace tt {
class World;
// The self-running promotional scene (build index 3): food rains onto the platform under a camera that
// slowly widens its view; at 15 s a curtain closes over it, the title and a download button fade in and
// out, and at 26.5 s scene 2 opens. Nothing in the menu or the game opens it; `--scene 3` does.
void BuildPromoScene(World& world);
}  // namespace tt
