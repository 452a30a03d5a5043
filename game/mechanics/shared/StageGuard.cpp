/*
 * Advances a controller's stage index in step with the level manager, using the manager's own
 * index to refuse repeats.
 */
#include "game/mechanics/shared/StageGuard.h"

#include "game/flow/KUVO_SceneManager.h"

bool StageGuard::Complete(int& stageIndex) {
    auto manager = KUVO_SceneManager::_instance;
    if (!manager) {
        stageIndex += 1;
        return true;
    }
    // Past the last stage once the level is won.
    if (manager->currentStageIndex == reported_ || manager->currentStageIndex >= manager->currentstageCount)
        return false;
    // Recorded before StageCompleted runs, so a repeated call from inside it is already refused.
    reported_ = manager->currentStageIndex;
    stageIndex += 1;
    manager->StageCompleted();
    return true;
}

bool StageGuard::Complete(int& stageIndex, int stage) {
    return stage == stageIndex && Complete(stageIndex);
}
