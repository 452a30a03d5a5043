#pragma once

#include <functional>
#include <memory>

#include "platform/routine/Routine.h"

namespace platform {

enum class RoutineWait { None, Seconds, Realtime, NextFrame, FixedUpdate, EndOfFrame, Until, Child };

struct RoutineState {
    Routine::Handle handle;
    RoutineRunner* runner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double until = 0;
    long frame = 0;
    long pass = 0;
    bool invert = false;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    bool running = false;
    bool finished = false;

    void Resume();
    void Finish();
};

} // namespace platform
