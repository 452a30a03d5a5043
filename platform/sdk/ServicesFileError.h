#pragma once

#include <stdexcept>

namespace platform {

// A services file that cannot be used; the message names the file, the field and what was expected.
class ServicesFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
