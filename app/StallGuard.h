#pragma once

namespace app {

// Stops a run that stands still: game time (at the debug time scale, so a slowed game is given as long) without a
// stage start or end, counted only while no full-screen ad and no framework popup is on screen (an ad may legally
// play for minutes).
class StallGuard {
public:
    static constexpr double kLimit = 120;

    // After each frame; `progress` changes whenever a stage starts or ends.
    void Frame(long progress);
    bool Stalled() const { return idle_ >= kLimit; }

private:
    static bool SomethingOnScreen();

    long progress_ = -1;
    double idle_ = 0;
};

} // namespace app
