#pragma once

#include <stdexcept>

namespace platform {

// A preference store that cannot be opened or written; the message names the store's path and the reason.
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
