#include "autoplay/YoltMech9Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/lash_mask_peel/YoltMech9Controller.h"

using namespace platform;

namespace autoplay {

namespace {

// The peel to stroke (1 to 3), or 0 while nothing is to be peeled.
int Step(const YoltMech9Controller& level) {
    if (!level.gamestarted || level.dur || level.once1)
        return 0;
    return level.ver + 1;
}

} // namespace

void YoltMech9Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<YoltMech9Controller>(); }, autoplay::Step);
    if (steps_.changed())
        stroke_ = {};
    int step = steps_.step();
    if (!playing || step == 0 || stroke_.Step(finger))
        return;
    // Across the middle of the screen, the way the peel comes off.
    float length = Sight::Pixels(600);
    Vector2 middle = Sight::At(0.5f, 0.5f);
    Vector2 direction = step == 1 ? Vector2{-1, 0} : step == 2 ? Vector2{1, 0} : Vector2{0, 1};
    stroke_ = Stroke(middle - direction * (length / 2), direction, 600, 24, true);
}

} // namespace autoplay
