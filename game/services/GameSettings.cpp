#include "game/services/GameSettings.h"

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"

const ZorvFrameworkSettings& GameSettings::Current() {
    static const ZorvFrameworkSettings defaults;
    auto* settings = ZorvFramework::Settings();
    return settings ? *settings : defaults;
}
