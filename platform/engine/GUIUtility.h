#pragma once

#include <string>

namespace platform {

// Text copied to and read from the device's clipboard.
class GUIUtility {
public:
    static std::string systemCopyBuffer;
};

} // namespace platform
