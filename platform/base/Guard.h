#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace platform {

// Runs one callback; an exception ends that callback alone and is logged as an error line.
template <class F> bool Guarded(const char* what, F&& fn) noexcept {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + ": unknown exception");
    }
    return false;
}

} // namespace platform
