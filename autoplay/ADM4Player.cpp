/*
 * Each frame, taps the first unpopped cell that the finger accepts and leaves the others for later
 * frames.
 */
#include "autoplay/ADM4Player.h"

#include "game/mechanics/a_series/adm4/PopADM4.h"
#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"

namespace autoplay {

void ADM4Player::Step(Finger& finger) {
    auto level = SceneManagerADM4::scmngradm4;
    if (!level || !level->isActiveAndEnabled() || !level->isGameStarted || level->isPopEnded)
        return;
    // Another level object brings another board, so the cell list is fetched again, hidden cells
    // included.
    if (level != level_) {
        level_ = level;
        cells_ = level->popObje->gameObject()->GetComponentsInChildren<PopADM4>(true);
    }
    for (auto& cell : cells_)
        if (cell && !cell->isPopped && finger.TapObject(cell->gameObject()))
            return;
}

} // namespace autoplay
