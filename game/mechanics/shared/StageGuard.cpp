#include "game/mechanics/shared/StageGuard.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/tasks/TaskScheduler.h"

struct StageGuard::State : std::enable_shared_from_this<State> {
    // The level start the controller was made at (-1 before a level manager was there): the outgoing level lives
    // on to the end of the frame in which the next one starts, and its late reports are no stage of the new one.
    int levelStart = -1;
    // The manager's stage index at the last report.
    int reported = -1;
    // Reported, and the manager's next stage has not started yet.
    bool waiting = false;
    // Stage ends taken while waiting, delivered one per stage start.
    int held = 0;
    // The one-shot stage-start handler while waiting.
    platform::EventHandle hook = 0;

    void Report(KUVO_SceneManager& manager) {
        reported = manager.currentStageIndex;
        waiting = true;
        // Added first: without an interstitial the next stage starts inside StageCompleted.
        std::weak_ptr<State> self = weak_from_this();
        hook = manager.stageStart.Add([self] {
            if (auto state = self.lock())
                state->Started();
        });
        manager.StageCompleted();
    }

    void Started() {
        Unhook();
        waiting = false;
        if (held == 0)
            return;
        // After the stage start has run to its end (its report, an at-once next stage), not inside it.
        std::weak_ptr<State> self = weak_from_this();
        platform::TaskScheduler::Post([self] {
            if (auto state = self.lock())
                state->Deliver();
        });
    }

    void Deliver() {
        auto manager = KUVO_SceneManager::_instance;
        // Another level, or a stage the manager moved to by itself: what was held belongs to none of it.
        if (!manager || waiting || manager->LevelStarts() != levelStart || manager->currentStageIndex != reported + 1 ||
            manager->currentStageIndex >= manager->currentstageCount) {
            held = 0;
            return;
        }
        --held;
        Report(*manager);
    }

    void Unhook() {
        if (!hook)
            return;
        if (auto manager = KUVO_SceneManager::_instance)
            manager->stageStart.Remove(hook);
        hook = 0;
    }
};

StageGuard::StageGuard() : state_(std::make_shared<State>()) {
    if (auto manager = KUVO_SceneManager::_instance)
        state_->levelStart = manager->LevelStarts();
}

StageGuard::~StageGuard() {
    state_->Unhook();
}

bool StageGuard::Complete(int& stageIndex) {
    return Take(stageIndex, false);
}

bool StageGuard::Complete(int& stageIndex, int stage) {
    return stage == stageIndex && Take(stageIndex, true);
}

bool StageGuard::Take(int& stageIndex, bool named) {
    auto manager = KUVO_SceneManager::_instance;
    if (!manager) {
        stageIndex += 1;
        return true;
    }
    auto& s = *state_;
    if (s.levelStart < 0)
        s.levelStart = manager->LevelStarts();
    // Another level than the controller's, or past the last stage once the level is won.
    if (manager->LevelStarts() != s.levelStart || manager->currentStageIndex >= manager->currentstageCount)
        return false;
    if (s.waiting) {
        // Held only while the level has a stage left for it.
        if (!named || manager->currentStageIndex + 1 + s.held >= manager->currentstageCount)
            return false;
        ++s.held;
        stageIndex += 1;
        return true;
    }
    stageIndex += 1;
    s.Report(*manager);
    return true;
}
