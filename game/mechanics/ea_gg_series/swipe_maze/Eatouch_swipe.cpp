#include "game/mechanics/ea_gg_series/swipe_maze/Eatouch_swipe.h"

#include <cmath>

#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"

using namespace platform;

namespace {
bool Playing() {
    auto level = Easwipe::ea;
    return level && level->IsLife;
}
} // namespace

void Eatouch_swipe::OnPointerDown(PointerEventData& data) {
    if (!Playing())
        return;
    auto level = Easwipe::ea;
    if (level->Tutorialtext && level->Tutorialtext->gameObject()->activeSelf())
        level->Tutorialtext->gameObject()->SetActive(false);
    Firstpos = {data.position.x, data.position.y, 0};
    Istouch = true;
    // Each press gets its own window: an earlier press's timer must not cut this one short.
    CancelInvoke("Temp");
    Invoke("Temp", Temptimer, [this] {
        if (Playing())
            Istouch = false;
    });
}

void Eatouch_swipe::OnPointerUp(PointerEventData& data) {
    if (!Playing() || !Istouch)
        return;
    Endpos = {data.position.x, data.position.y, 0};
    Distance = Endpos - Firstpos;
    Swiped();
}

void Eatouch_swipe::Swiped() {
    auto grater = Easwipe::ea->Ply;
    if (!grater)
        return;
    float ax = std::abs(Distance.x);
    float ay = std::abs(Distance.y);
    // One move per swipe, along the dominant axis, by the sign of that component.
    if (ax > ay && ax >= Dif) {
        if (Distance.x < 0)
            grater->Leftmove();
        else
            grater->Rightmove();
    } else if (ay > ax && ay >= Dif) {
        if (Distance.y > 0)
            grater->Upmove();
        else
            grater->Backmove();
    }
}
