#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

// The routines of one owner (a behaviour). Destroying the runner stops them all.
class RoutineRunner {
public:
    explicit RoutineRunner(std::string ownerName = {}) : owner_(std::move(ownerName)) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll();
    int RunningCount() const;
    void SetOwnerName(std::string name) { owner_ = std::move(name); }
    const std::string& OwnerName() const { return owner_; }

private:
    friend struct Routine::promise_type;
    std::shared_ptr<RoutineState> Launch(Routine routine);
    std::string owner_;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

// Resumes waiting routines at the points of the frame the engine calls.
class RoutineScheduler {
public:
    static void ResumeFixedUpdate();
    static void ResumeUpdate();
    static void ResumeEndOfFrame();
    static int WaitingCount();
    // Ends every routine still waiting (engine shutdown).
    static void Reset();
};

} // namespace platform
