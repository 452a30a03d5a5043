#include "autoplay/EMech4Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/sponge_dip_wring/EMech4Controller.h"

using namespace platform;

namespace autoplay {

namespace {

// 1 while the sponge is to be held under, 2 while it is to be wrung, 0 otherwise.
int Step(const EMech4Controller& level) {
    if (level.oyunbitti)
        return 0;
    if (level.mekanik == EMech4Controller::MEKANIK::BATIRMA && level.batirma)
        return 1;
    return level.mekanik == EMech4Controller::MEKANIK::SIKMA ? 2 : 0;
}

} // namespace

void EMech4Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<EMech4Controller>(); }, autoplay::Step);
    int step = steps_.step();
    Vector2 middle = Sight::At(0.5f, 0.5f);
    if (steps_.changed()) {
        stroke_ = {};
        // The sponge going down, then its time at the bottom.
        hold_ = Hold(
            middle, [level = steps_.level()] { return !level || !level->batirma; },
            [level = steps_.level()] { return level ? level->batirmaVal + level->batirmaTime : 0; });
    }
    if (!playing)
        return;
    if (step == 1) {
        hold_.Step(finger);
    } else if (step == 2 && !stroke_.Step(finger)) {
        float length = Sight::Pixels(600);
        stroke_ = Stroke(middle + Vector2(0, length / 2), {0, -1}, 600, 24, true);
    }
}

} // namespace autoplay
