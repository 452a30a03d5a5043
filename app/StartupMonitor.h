#pragma once

#include <string>

namespace app {

// Watches start-up from the outside: when it has finished, or why it cannot go on.
class StartupMonitor {
public:
    enum class State { Starting, Ready, Halted };

    // Checked after each frame.
    State Check();
    const std::string& Reason() const { return reason_; }

    // Game time start-up may stand still before the run is stopped.
    static constexpr double kStallLimit = 120;

private:
    std::string reason_;
};

} // namespace app
