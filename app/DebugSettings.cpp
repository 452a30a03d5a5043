/*
 * Fills the debug panel and then applies the command-line settings to it. The containers go in
 * first, so that the names in the settings can be found.
 */
#include "app/DebugSettings.h"

#include <iostream>

#include "framework/core/ZorvFrameworkDebugOptions.h"
#include "game/debug/DebugOptionsStandardSetup.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/DebugPanelError.h"

namespace app {

int ApplyDebugSettings(const std::vector<std::string>& settings) {
    platform::DebugPanel::AddContainer(ZorvFrameworkDebugOptions::Instance());
    platform::DebugPanel::AddContainer(DebugOptionsStandardSetup::Instance());
    platform::DebugPanel::AddContainer(DebugOptionsStandardSetup::_remoteConfigContainer);
    for (auto& s : settings) {
        try {
            // Only the first '=' splits: NAME=a=b sets NAME to a=b, and NAME= sets an empty text.
            // Without '=' the whole text names an action.
            auto eq = s.find('=');
            if (eq == std::string::npos)
                platform::DebugPanel::Invoke(s);
            else
                platform::DebugPanel::Set(s.substr(0, eq), s.substr(eq + 1));
        } catch (const platform::DebugPanelError& e) {
            std::cerr << "beautycare: --debug " << s << ": " << e.what() << "\n";
            // Settings before the failing one stay applied.
            return 2;
        }
    }
    return 0;
}

} // namespace app
