#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/debugpanel/OptionContainer.h"

// Tester options for the debug panel: the ad skips and ad actions of the facade.
class ZorvFrameworkDebugOptions : public platform::OptionContainer {
public:
    static std::shared_ptr<ZorvFrameworkDebugOptions> Instance();
    static inline std::vector<std::string> _previousScenes;

    ZorvFrameworkDebugOptions();
};
