#pragma once

#include <stdexcept>

namespace platform {

// A data file that cannot be read or parsed; the message names the file and the reason.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
