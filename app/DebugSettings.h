#pragma once

#include <string>
#include <vector>

namespace app {

// Applies NAME=VALUE debug settings (or invokes NAME when it is an action); prints the first error and
// returns 2, else 0.
int ApplyDebugSettings(const std::vector<std::string>& settings);

} // namespace app
