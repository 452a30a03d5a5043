/*
 * Builds a wipe from the spots found now and the moving cloth.
 */
#include "autoplay/SpotWipe.h"

#include "game/mechanics/shared/CleanObjects.h"

using namespace platform;

namespace autoplay {

Wipe SpotWipe(GameObject& spots, Ref<GameObject> cloth, Ref<GameObject> handle, float speed) {
    std::vector<Ref<GameObject>> targets;
    for (auto& spot : spots.GetComponentsInChildren<CleanObjects>(true))
        targets.emplace_back(spot->gameObject());
    // Both positions are read anew at each call, and the lambdas hold their own references to the
    // objects.
    return Wipe([cloth] { return cloth->transform()->position(); },
                [handle] { return handle->transform()->position(); }, std::move(targets), nullptr, speed);
}

} // namespace autoplay
