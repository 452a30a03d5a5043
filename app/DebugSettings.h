#pragma once

#include <string>
#include <vector>

class ZorvFrameworkSettings;

namespace app {

// Before anything starts: checks each NAME=VALUE (or NAME) against the options the framework and the game will
// offer (a name that exists and is unique, an action invoked, a value written, of its type and in its range;
// the remote options once an earlier AddRemoteConfigSettings enabled them, by the settings' remote keys). Prints
// the first fault and returns 2, else 0. Nothing of the game runs.
int CheckDebugSettings(const std::vector<std::string>& settings, const ZorvFrameworkSettings& loaded);

// Adds the framework's and the game's debug options to the debug options panel (once the game has loaded),
// then applies NAME=VALUE debug settings (or invokes NAME when it is an action) in order; prints the first error
// and returns 2, else 0.
int ApplyDebugSettings(const std::vector<std::string>& settings);

} // namespace app
