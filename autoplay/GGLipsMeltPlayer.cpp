/*
 * Holds the finger through stages 0 to 2 and strokes upward in stage 3, lifting it when the level
 * takes no touch.
 */
#include "autoplay/GGLipsMeltPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"

using namespace platform;

namespace autoplay {

namespace {
constexpr int Wrap = 3;

// The stage the finger can work now (the hold panel is on and the stage takes it), or -1.
int Playable(const GlobalMechanicManager_GG& level) {
    // Stage 0 is a real stage, so idle is -1: index 1 without cantouchactiveformelt, for example,
    // gives -1 and the finger lifts.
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

Ref<GlobalMechanicManager_GG> FindLipsMelt() {
    auto level = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
    if (!level || level->_mymachanics != GlobalMechanicManager_GG::MyMechanics::lipsticksmelt)
        return nullptr;
    return level;
}
} // namespace

void GGLipsMeltPlayer::Step(Finger& finger) {
    bool playing = steps_.Step(finger, FindLipsMelt, Playable);
    int stage = steps_.step();
    Vector2 centre = Sight::At(0.5f, 0.5f);
    // The hold watches the stage index it was made for, so moving on from 1 to 2 ends it and the
    // change builds another; the last stage gets strokes and no hold.
    if (steps_.changed() && stage >= 0 && stage < Wrap)
        hold_ = Hold(centre, [level = steps_.level(), stage] { return !level || level->LipsmeltstageIndex != stage; });
    if (!playing)
        return;
    if (stage < 0) {
        finger.Lift();
    } else if (stage < Wrap) {
        hold_.Step(finger);
    } else if (!stroke_.Step(finger)) {
        // Starts 300 below the centre, so 600 upward end 300 above it.
        stroke_ = Stroke(centre - Vector2(0, Sight::Pixels(300)), {0, 1}, 600, 16, true);
    }
}

} // namespace autoplay
