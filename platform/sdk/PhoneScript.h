#pragma once

#include <string>
#include <vector>

namespace platform {

// What the person does with the simulated phone during a run.
struct PhoneScript {
    // The app goes to the background `at` seconds of game time after the run starts and comes back `duration`
    // seconds of wall-clock time later; no frame runs meanwhile.
    struct Background {
        double at = 0;
        double duration = 0;
    };
    // A notification the app asks for once its game scene has loaded, due `in` seconds later.
    struct Notify {
        std::string title;
        std::string body;
        double in = 0;
        bool reschedule = false;
    };
    std::vector<Background> background;
    std::vector<Notify> notify;
};

} // namespace platform
