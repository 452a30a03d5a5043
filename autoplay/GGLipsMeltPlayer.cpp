#include "autoplay/GGLipsMeltPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"

using namespace platform;

namespace autoplay {

namespace {
constexpr int Wrap = 3;

// The stage the finger can work now (the hold panel is on and the stage takes it), or -1.
int Playable(const GlobalMechanicManager_GG& level) {
    if (!level.touchController->enabled())
        return -1;
    switch (level.LipsmeltstageIndex) {
    case 0:
        return Sight::Shown(level.cutlipstickparent) ? 0 : -1;
    case 1:
        return level.cantouchactiveformelt ? 1 : -1;
    case 2:
        return level.canplayliquidnowlips ? 2 : -1;
    case Wrap:
        return level.canjelatinactiveenable ? Wrap : -1;
    default:
        return -1;
    }
}
} // namespace

void GGLipsMeltPlayer::Step(Finger& finger) {
    if (!level_)
        level_ = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
    if (!level_ || level_->_mymachanics != GlobalMechanicManager_GG::MyMechanics::lipsticksmelt)
        return;
    int stage = Playable(*level_);
    bool resting = again_.Step(finger, stage);
    Vector2 centre = Sight::At(0.5f, 0.5f);
    if (again_.changed() && stage >= 0 && stage < Wrap)
        hold_ = Hold(centre, [level = level_, stage] { return !level || level->LipsmeltstageIndex != stage; });
    if (resting)
        return;
    if (stage < 0) {
        finger.Lift();
    } else if (stage < Wrap) {
        hold_.Step(finger);
    } else if (!stroke_.Step(finger)) {
        stroke_ = Stroke(centre - Vector2(0, Sight::Pixels(300)), {0, 1}, 600, 16, true);
    }
}

} // namespace autoplay
