/*
 * The lookup runs on each call, so a framework started later takes over from the defaults.
 */
#include "game/services/GameSettings.h"

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"

const ZorvFrameworkSettings& GameSettings::Current() {
    auto* settings = ZorvFramework::Settings();
    return settings ? *settings : ZorvFrameworkSettings::Defaults();
}
