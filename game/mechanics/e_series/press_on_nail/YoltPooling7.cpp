/*
 * Fills a vector once in the constructor, then serves bursts by rotating it, so the 71st request
 * returns the first burst again, even if it is still playing.
 */
#include "game/mechanics/e_series/press_on_nail/YoltPooling7.h"

#include <algorithm>

using namespace platform;

YoltPooling7::YoltPooling7(const Prefab& burst, Transform* parent) : myparent(parent) {
    for (int i = 0; i < coinAmount; ++i) {
        auto* made = Instantiate(burst, parent, Vec3::zero, Quaternion{1, 0, 0, 0});
        normal.emplace_back(made->GetComponentInChildren<ParticleSystem>(true));
    }
}

Ref<ParticleSystem> YoltPooling7::getAvailabeParticle() {
    // Copied before the rotation sends it to the back.
    auto first = normal.front();
    shiftUp();
    return first;
}

void YoltPooling7::shiftUp() {
    std::rotate(normal.begin(), normal.begin() + 1, normal.end());
}
