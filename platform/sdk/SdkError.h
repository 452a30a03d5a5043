#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The error a simulated outside service answers with: its own code and message.
class SdkError : public std::runtime_error {
public:
    SdkError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

} // namespace platform
