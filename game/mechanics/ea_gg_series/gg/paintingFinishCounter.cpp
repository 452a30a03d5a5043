/*
 * Collects each new target in golist, hides it with a haptic tap, and asks the level to end once
 * the list is long enough.
 */
#include "game/mechanics/ea_gg_series/gg/paintingFinishCounter.h"

#include <algorithm>

#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"
#include "game/services/HapticMngr.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace {
constexpr int TargetLayer = 5;
} // namespace

void paintingFinishCounter::OnTriggerEnter(Collider& other) {
    GameObject* target = other.gameObject();
    if (target->layer() != TargetLayer)
        return;
    if (std::find(golist.begin(), golist.end(), Ref<GameObject>(target)) != golist.end())
        return;
    golist.emplace_back(target);
    target->SetActive(false);
    KUVO::HapticMngr::HapticMedium();
    auto mix = LipStickMixManager::lipsmix;
    // With 16 entries nothing happens; the 17th calls EndEffect. Later targets call it again, and
    // EndEffect itself turns the repeats away.
    if (mix && static_cast<int>(golist.size()) >= LipStickMixManager::TargetsToPaint)
        mix->EndEffect();
}
