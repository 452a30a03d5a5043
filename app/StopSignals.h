#pragma once

namespace app {

// Ctrl-C and SIGTERM ask the run to stop after the frame it is in, so it ends with its last line and the exit
// status shells expect (128 + the signal); a second one ends the process at once.
class StopSignals {
public:
    static void Install();
    // The signal received, or 0.
    static int Received();
};

} // namespace app
