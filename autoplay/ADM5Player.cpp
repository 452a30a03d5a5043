/*
 * Builds one wipe over the dirt once the level has started and its touch panel is active, then
 * steps it every frame until it ends.
 */
#include "autoplay/ADM5Player.h"

#include "game/mechanics/a_series/adm5/ADM5TouchLimit.h"
#include "game/mechanics/a_series/adm5/FircaADM5.h"
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"

using namespace platform;

namespace autoplay {

bool ADM5Player::Begin() {
    auto level = SceneManagerADM5::sceneManager5;
    auto panel = ADM5TouchLimit::_instance;
    if (!level || !level->isGameStarted || !panel || !panel->isActiveAndEnabled())
        return false;
    auto pieces = level->firca->gameObject()->GetComponent<FircaADM5>()->cleanChecker;
    // A snapshot of the children at this moment; a pass that starts over takes a new one.
    std::vector<Ref<GameObject>> dirt;
    for (int i = 0; i < pieces->childCount(); ++i)
        dirt.emplace_back(pieces->GetChild(i)->gameObject());
    Ref<Transform> brush = level->firca;
    // Read on each call, so the wipe follows the brush where it really is, not where the finger
    // is.
    auto at = [brush] { return brush->position(); };
    wipe_ = Wipe(at, at, std::move(dirt), nullptr, BrushPixels);
    return true;
}

void ADM5Player::Step(Finger& finger) {
    if (!brushing_)
        brushing_ = Begin();
    // A pass that gave some pieces up starts over while the box is still dirty.
    if (brushing_ && !wipe_.Step(finger))
        brushing_ = false;
}

} // namespace autoplay
