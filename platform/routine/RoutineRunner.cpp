/*
 * Runs coroutines frame by frame: a runner starts them and the scheduler continues them when their
 * wait is over. Launch runs a routine at once to its first suspension, then files it in one of
 * three shared lists, chosen by where its wait is checked. Each scheduler walk resumes what is due
 * in one list and refiles a routine whose new wait belongs elsewhere. The lists own the waiting
 * states while runners hold weak references, so a finished routine's entry stays until a walk
 * compacts its list.
 */
#include "platform/routine/RoutineRunner.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ErrorText.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/routine/RoutineState.h"

namespace platform {

namespace {

// A waiting routine with a copy of its wait, so a walk reads the list alone until something may be due.
struct Waiting {
    std::shared_ptr<RoutineState> state;
    RoutineWait wait;
    long frame;
    double until;
};

struct Registry {
    std::array<std::vector<Waiting>, 3> waiting;
    // A list holds finished or moved routines until its next walk compacts it.
    std::array<bool, 3> stale{};
    long pass = 1;
};

Registry& Reg() {
    static Registry r;
    return r;
}

std::vector<Waiting>& ListOf(ResumePoint point) {
    return Reg().waiting[static_cast<std::size_t>(point)];
}

void MarkStale(ResumePoint point) {
    Reg().stale[static_cast<std::size_t>(point)] = true;
}

ResumePoint PointOf(RoutineWait wait) {
    switch (wait) {
    case RoutineWait::FixedUpdate:
        return ResumePoint::FixedUpdate;
    case RoutineWait::EndOfFrame:
        return ResumePoint::EndOfFrame;
    default:
        return ResumePoint::Update;
    }
}

// Files a suspended routine under the point where its wait is checked.
void File(const std::shared_ptr<RoutineState>& s) {
    s->point = PointOf(s->wait);
    ListOf(s->point).push_back(Waiting{s, s->wait, s->frame, s->until});
}

std::string OwnerOf(const RoutineState& s) {
    return s.runner ? s.runner->OwnerName() : std::string("?");
}

// A throwing wait condition ends its routine like a throwing step.
bool Holds(RoutineState& s) {
    try {
        // With invert false, a true predicate lets the routine go on; with invert true, a false
        // one does. An empty predicate keeps it waiting.
        return s.predicate && s.predicate() != s.invert;
    } catch (const std::exception& e) {
        Log::Error("Routine of " + OwnerOf(s) + " failed: " + e.what());
    } catch (...) {
        Log::Error("Routine of " + OwnerOf(s) + " failed: unknown exception");
    }
    s.Finish();
    return false;
}

// Indexed walk without a copy: routines started meanwhile are appended and skipped by their pass.
template <class Due> void ResumeWhere(ResumePoint point, Due due) {
    auto& r = Reg();
    auto& list = ListOf(point);
    // If this walk gets number 8, a state with pass 7 may resume, while one with pass 8 is left
    // for a later walk.
    const long pass = ++r.pass;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!due(list[i]))
            continue;
        // A resumed routine may append to this list and move its entries, so the code below
        // reaches the entry by index again instead of keeping a reference.
        RoutineState* s = list[i].state.get();
        if (s->finished || s->running || s->pass >= pass || s->point != point)
            continue;
        if (s->wait == RoutineWait::Until && !Holds(*s))
            continue;
        s->Resume();
        if (s->finished)
            continue;
        if (PointOf(s->wait) != point) {
            // The target is another list, so appending there leaves this reference intact. Erasing
            // the old entry now would shift the indexes of the walk.
            File(list[i].state);
            MarkStale(point);
        } else {
            // The entry stays in place, but its copy must be renewed, or due would go on testing
            // the wait that has just ended.
            list[i].wait = s->wait;
            list[i].frame = s->frame;
            list[i].until = s->until;
        }
    }
    if (std::exchange(r.stale[static_cast<std::size_t>(point)], false))
        std::erase_if(list, [point](const Waiting& w) { return w.state->finished || w.state->point != point; });
}

} // namespace

long CurrentRoutinePass() {
    return Reg().pass;
}

// The old wait is cleared before the coroutine runs, because callers read the new one from the
// same fields afterwards.
void RoutineState::Resume() {
    wait = RoutineWait::None;
    predicate = nullptr;
    child.reset();
    running = true;
    handle.resume();
    // Cleared before Finish can be called below, which would otherwise only set finished and leave
    // the frame undestroyed.
    running = false;
    auto& promise = handle.promise();
    if (promise.error) {
        Log::Error("Routine of " + OwnerOf(*this) + " failed: " + ErrorText(promise.error));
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
    // Only marks the list, since this may run in the middle of a walk over it.
    MarkStale(point);
    if (child)
        child->Finish();
    child.reset();
    predicate = nullptr;
}

RoutineRunner::~RoutineRunner() {
    auto list = std::move(routines_);
    for (auto& w : list)
        if (auto s = w.lock()) {
            s->runner = nullptr;
            s->Finish();
        }
}

std::shared_ptr<RoutineState> RoutineRunner::Launch(Routine routine) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->runner = this;
    s->handle.promise().state = s.get();
    std::erase_if(routines_, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    // Registered before the first step, so that a StopAll made inside that step reaches this
    // routine too.
    routines_.push_back(s);
    s->Resume();
    if (!s->finished)
        File(s);
    return s;
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    return RoutineHandle(Launch(std::move(routine)));
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state_.lock(); s && s->runner == this)
        s->Finish();
}

void RoutineRunner::StopAll() {
    // Detached first, because Finish destroys coroutine frames and a destructor there may start a
    // routine, which appends to routines_.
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
    ResumeWhere(ResumePoint::FixedUpdate, [](const Waiting&) { return true; });
}

void RoutineScheduler::ResumeUpdate() {
    const long frame = Time::frameCount;
    ResumeWhere(ResumePoint::Update, [frame](const Waiting& w) {
        switch (w.wait) {
        case RoutineWait::Seconds:
            // A wait with frame 10 is due in frame 11 at the earliest, even if its time has
            // already passed.
            return frame > w.frame && Time::time >= w.until;
        case RoutineWait::Realtime:
            return frame > w.frame && Time::realtimeSinceStartup >= w.until;
        case RoutineWait::Child:
            return !w.state->child || w.state->child->finished;
        default:
            return frame > w.frame;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere(ResumePoint::EndOfFrame, [](const Waiting&) { return true; });
}

// During a walk a moved routine has two entries; the old one's wait no longer matches the state's
// point, so it is counted once.
int RoutineScheduler::WaitingCount() {
    int n = 0;
    for (auto& list : Reg().waiting)
        for (auto& w : list)
            if (!w.state->finished && w.state->point == PointOf(w.wait))
                ++n;
    return n;
}

void RoutineScheduler::Reset() {
    auto& r = Reg();
    for (auto& list : r.waiting) {
        auto states = std::move(list);
        list.clear();
        for (auto& w : states)
            w.state->Finish();
    }
    r.pass = 1;
}

} // namespace platform
