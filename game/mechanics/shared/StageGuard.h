#pragma once

#include <memory>

// A controller's stage ends, reported to the level manager once per core stage. Between a report and the start
// of the manager's next stage (an interstitial, the internet gate), a stage end the controller names is held and
// delivered once that stage has started, so a level whose input for the next stage is live early loses nothing;
// an unnamed report there is a repeat (a double tap while an interstitial shows) and changes nothing. A caller
// that names the stage it ends is also safe after the next stage has begun (a clip event or a debug key repeating
// an old stage's end).
class StageGuard {
public:
    StageGuard();
    ~StageGuard();
    StageGuard(const StageGuard&) = delete;
    StageGuard& operator=(const StageGuard&) = delete;

    // Adds one to `stageIndex` and calls the level manager's StageCompleted; false, changing nothing, when the
    // manager's next stage has not started since the last report or the level is over. With no level manager only
    // the index advances.
    bool Complete(int& stageIndex);
    // Ends `stage` when it is the controller's running stage `stageIndex` (false otherwise): reported at once, or
    // held until the manager has started its next stage; false when the level has no stage left to end.
    bool Complete(int& stageIndex, int stage);

private:
    struct State;

    bool Take(int& stageIndex, bool named);

    std::shared_ptr<State> state_;
};
