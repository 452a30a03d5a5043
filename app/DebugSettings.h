#pragma once

#include <string>
#include <vector>

namespace app {

// Adds the framework's and the game's debug options to the debug options panel (once the game has loaded),
// then applies NAME=VALUE debug settings (or invokes NAME when it is an action) in order; prints the first error
// and returns 2, else 0.
int ApplyDebugSettings(const std::vector<std::string>& settings);

} // namespace app
