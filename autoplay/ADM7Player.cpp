/*
 * Chooses between squeezing and capping by the level's StageIndex, and clears the state of both
 * when again_ takes the frame.
 */
#include "autoplay/ADM7Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/a_series/adm7/ADM7Macun.h"
#include "game/mechanics/a_series/adm7/SceneManagerADM7.h"

using namespace platform;

namespace autoplay {

void ADM7Player::Step(Finger& finger) {
    auto level = SceneManagerADM7::scnManager;
    if (!level || !level->isActiveAndEnabled())
        return;
    if (again_.Step(finger, level->StageIndex)) {
        frames_ = 0;
        carry_ = {};
        return;
    }
    if (level->StageIndex == 0 && level->isGameStarted)
        Squeeze(finger);
    else if (level->StageIndex == 1 && level->isSecondStarted && !level->kapakKapandi)
        Cap(finger);
}

void ADM7Player::Squeeze(Finger& finger) {
    // Checked before the press, so a finished squeeze lifts the finger and does not start another.
    bool squeezed = SceneManagerADM7::scnManager->macun->gameObject()->GetComponent<ADM7Macun>()->isMacunAtLast;
    if (squeezed)
        return finger.Lift();
    if (!finger.Down()) {
        finger.Press(Sight::At(0.5f, 0.4f));
        // Counting restarts with each press: 15 moves of 30 pixels make a drag of 450 on a screen
        // 1920 high.
        frames_ = 0;
        return;
    }
    // Up for a moment, then still: the tube keeps the last speed while the finger rests.
    if (frames_++ < SqueezeFrames)
        finger.MoveTo(finger.Position() + Vector2(0, Sight::Pixels(SqueezePixels)));
}

void ADM7Player::Cap(Finger& finger) {
    auto level = SceneManagerADM7::scnManager;
    // A carry that ended without closing the cap is no longer running, so a new one is built here.
    if (!carry_.Running()) {
        Ref<Transform> cap = level->kapak;
        Ref<Transform> seat = level->kapakSonPos;
        carry_ = DragTo::OverGround(cap, seat, 8);
    }
    carry_.Step(finger);
}

} // namespace autoplay
