#pragma once

// A controller's stage ends, reported to the level manager once per core stage. A second report before the
// manager has started the next stage (the last stage's end repeated, a double tap while an interstitial shows)
// changes nothing; a caller that names the stage it ends is also safe after the next stage has begun (a clip
// event or a debug key repeating an old stage's end).
class StageGuard {
public:
    // Adds one to `stageIndex` and calls the level manager's StageCompleted; false, changing nothing, when the
    // manager's running stage was already reported or the level is over. With no level manager only the index advances.
    bool Complete(int& stageIndex);
    // As above, and false when `stage` is not the controller's running stage `stageIndex`.
    bool Complete(int& stageIndex, int stage);

private:
    // The manager's stage index at the last report.
    int reported_ = -1;
};
