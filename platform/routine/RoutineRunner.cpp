#include "platform/routine/RoutineRunner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/routine/RoutineState.h"

namespace platform {

namespace {

struct Registry {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    long pass = 1;
};

Registry& Reg() {
    static Registry r;
    return r;
}

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

template <class Ready> void ResumeWhere(Ready ready) {
    auto& r = Reg();
    long pass = ++r.pass;
    auto snapshot = r.waiting;
    for (auto& s : snapshot) {
        if (s->finished || s->running || s->pass >= pass || !ready(*s))
            continue;
        s->Resume();
    }
    std::erase_if(r.waiting, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

} // namespace

long CurrentRoutinePass() { return Reg().pass; }

void RoutineState::Resume() {
    wait = RoutineWait::None;
    predicate = nullptr;
    child.reset();
    running = true;
    handle.resume();
    running = false;
    auto& promise = handle.promise();
    if (promise.error) {
        Log::Error("Routine of " + (runner ? runner->OwnerName() : std::string("?")) +
                   " failed: " + Describe(promise.error));
        Finish();
    } else if (handle.done() || finished) {
        Finish();
    }
}

void RoutineState::Finish() {
    if (running) {
        // Stopped from inside itself: the frame is destroyed once it suspends.
        finished = true;
        return;
    }
    if (handle) {
        handle.destroy();
        handle = {};
    }
    finished = true;
    child.reset();
    predicate = nullptr;
}

std::shared_ptr<RoutineState> RoutineRunner::Launch(Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->runner = this;
    s->handle.promise().state = s.get();
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    routines_.push_back(s);
    Reg().waiting.push_back(s);
    s->Resume();
    return s;
}

RoutineHandle RoutineRunner::Start(Routine routine) { return RoutineHandle(Launch(std::move(routine))); }

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock(); s && s->runner == this)
        s->Finish();
}

void RoutineRunner::StopAll() {
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& w : list)
        if (auto s = w.lock())
            s->Finish();
}

int RoutineRunner::RunningCount() const {
    int n = 0;
    for (auto& w : routines_)
        if (auto s = w.lock(); s && !s->finished)
            ++n;
    return n;
}

void RoutineScheduler::ResumeFixedUpdate() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineWait::FixedUpdate; });
}

void RoutineScheduler::ResumeUpdate() {
    const long frame = Time::frameCount;
    ResumeWhere([frame](const RoutineState& s) {
        switch (s.wait) {
        case RoutineWait::NextFrame:
            return frame > s.frame;
        case RoutineWait::Seconds:
            return frame > s.frame && Time::time >= s.until;
        case RoutineWait::Realtime:
            return frame > s.frame && Time::realtimeSinceStartup >= s.until;
        case RoutineWait::Until:
            return frame > s.frame && s.predicate && s.predicate() != s.invert;
        case RoutineWait::Child:
            return !s.child || s.child->finished;
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineWait::EndOfFrame; });
}

int RoutineScheduler::WaitingCount() {
    int n = 0;
    for (auto& s : Reg().waiting)
        if (!s->finished)
            ++n;
    return n;
}

void RoutineScheduler::Reset() {
    auto& r = Reg();
    auto list = std::move(r.waiting);
    r.waiting.clear();
    for (auto& s : list)
        s->Finish();
    r.pass = 1;
}

} // namespace platform
