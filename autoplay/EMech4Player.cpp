#include "autoplay/EMech4Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/sponge_dip_wring/EMech4Controller.h"

using namespace platform;

namespace autoplay {

namespace {

// Half a second at 60 frames a second: a sponge that has not moved by then did not take the press.
constexpr int StalledFrames = 30;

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
        hold_ = Hold(middle, [level = steps_.level()] { return !level || !level->batirma; });
    }
    if (!playing)
        return;
    if (step == 1) {
        const auto& level = *steps_.level();
        stalled_ = finger.Down() && level.batirmaVal <= 0 ? stalled_ + 1 : 0;
        if (stalled_ > StalledFrames) {
            stalled_ = 0;
            finger.Lift();
            return;
        }
        hold_.Step(finger);
    } else if (step == 2 && !stroke_.Step(finger)) {
        float length = Sight::Pixels(600);
        stroke_ = Stroke(middle + Vector2(0, length / 2), {0, -1}, 600, 24, true);
    }
}

} // namespace autoplay
