#pragma once

#include <exception>
#include <string>

namespace platform {

// The message of a caught error, for log lines and reports.
inline std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace platform
