#include "autoplay/ADM4Player.h"

#include "game/mechanics/a_series/adm4/PopADM4.h"
#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"

namespace autoplay {

void ADM4Player::Step(Finger& finger) {
    auto level = SceneManagerADM4::scmngradm4;
    if (!level || !level->isActiveAndEnabled() || !level->isGameStarted || level->isPopEnded)
        return;
    for (auto& cell : level->popObje->gameObject()->GetComponentsInChildren<PopADM4>())
        if (!cell->isPopped && finger.TapObject(cell->gameObject()))
            return;
}

} // namespace autoplay
