#pragma once

#include <functional>
#include <memory>

#include "platform/routine/Routine.h"

namespace platform {

enum class RoutineWait { None, Seconds, Realtime, NextFrame, FixedUpdate, EndOfFrame, Until, Child };

// The point of the frame where a wait is checked; each has its own list of waiting routines.
enum class ResumePoint { FixedUpdate, Update, EndOfFrame };

// What the scheduler checks every walk comes first, within one cache line.
struct RoutineState {
    RoutineWait wait = RoutineWait::None;
    ResumePoint point = ResumePoint::Update;
    bool running = false;
    bool finished = false;
    bool invert = false;
    long frame = 0;
    long pass = 0;
    double until = 0;
    Routine::Handle handle;
    RoutineRunner* runner = nullptr;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;

    void Resume();
    void Finish();
};

} // namespace platform
