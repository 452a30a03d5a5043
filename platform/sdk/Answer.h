#pragma once

#include <string>
#include <utility>

namespace platform {

// How a simulated service answers one kind of call: at once (the next main-loop pump), after a delay of
// unscaled time, never, or with an error.
struct Answer {
    enum class Kind { Succeed, Fail, Never };

    Kind kind = Kind::Succeed;
    double delay = 0;
    int code = 0;
    std::string message;

    static Answer Now() { return {}; }
    static Answer After(double seconds) { return {Kind::Succeed, seconds, 0, {}}; }
    static Answer Never() { return {Kind::Never, 0, 0, {}}; }
    static Answer Error(int code, std::string message, double delay = 0) {
        return {Kind::Fail, delay, code, std::move(message)};
    }
};

} // namespace platform
