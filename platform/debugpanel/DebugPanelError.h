#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An option that does not exist, or a value it cannot take; the message names both.
struct DebugPanelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace platform
