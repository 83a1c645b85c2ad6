#pragma once
// The application: reads the command line, sets up the platform, opens the first scene and runs the
// frame loop, headless on a simulated clock or (later) in a window.
#include <string>
#include <vector>

namespace tt {

// Returns the process's exit status: 0 after a normal run, 2 for a command line it cannot use.
int RunApp(const std::vector<std::string>& args);

}  // namespace tt
