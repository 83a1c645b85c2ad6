#pragma once
// --mode: what the menu does when a mode button is pressed, up to the loading of the game scene.
#include <string>

namespace tt {

// Loads the saved progress (as the menu does whenever it opens, so the save below keeps everything
// stored), records the game type and food count of `mode` ("short", "long", "endless", "tutorial"),
// and saves, as the menu does just before it loads the game scene. Returns false for another name.
bool PrepareGameMode(const std::string& mode);

}  // namespace tt
