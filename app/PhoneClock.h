#pragma once

namespace app {

// The simulated phone's wall clock (UTC and local): it starts at the real time the run starts and then
// advances with the simulated frames, and by the time the app spends in the background.
class PhoneClock {
public:
    static void Install();
    static void Skip(double seconds);
};

} // namespace app
