#pragma once

#include <string>

#include "platform/engine/Application.h"

// One data line of the SDK key sheet.
struct GameKeysData {
    std::string Type;
    std::string Data;
    platform::RuntimePlatform Platform = platform::RuntimePlatform::IPhonePlayer;
    std::string Value;
    int line = 0; // 1-based line of the sheet, for messages
};
