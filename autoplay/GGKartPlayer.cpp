#include "autoplay/GGKartPlayer.h"

#include "autoplay/Pace.h"
#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"

using namespace platform;

namespace autoplay {

namespace {
// 1: the cream spreads under a swipe; 2: the stamp goes down under a hold; 0: nothing to do.
int Gesture(const GlobalMechanicManager_GG& level) {
    if (level.kartStageIndex == 0 && Sight::Shown(level.kart) && level.kremsivamaanim->enabled())
        return 1;
    if (level.kartStageIndex == 1 && Sight::Shown(level.damga) && level.candowndamga)
        return 2;
    return 0;
}

// The same manager type runs several levels, so one set to another mechanic counts as not found.
Ref<GlobalMechanicManager_GG> FindKart() {
    auto level = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
    if (!level || level->_mymachanics != GlobalMechanicManager_GG::MyMechanics::kart)
        return nullptr;
    return level;
}
} // namespace

void GGKartPlayer::Step(Finger& finger) {
    bool playing = steps_.Step(finger, FindKart, Gesture);
    int gesture = steps_.step();
    Vector2 centre = Sight::At(0.5f, 0.5f);
    if (steps_.changed() && gesture == 2)
        hold_ = Hold(centre, [level = steps_.level()] { return !level || !level->candowndamga; });
    if (!playing)
        return;
    if (gesture == 1) {
        if (stroke_.Step(finger))
            return;
        // The cream watches for motion every 0.2 s of game time: in a slowed game the hand slows with it, so one
        // stroke still spans several checks.
        stroke_ = Stroke(centre - Vector2(Sight::Pixels(400), 0), {1, 0}, 800, 10 * Pace(), true);
    } else if (gesture == 2) {
        hold_.Step(finger);
    } else {
        finger.Lift();
    }
}

} // namespace autoplay
