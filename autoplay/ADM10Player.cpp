/*
 * Polls the level's flags each frame for the one gesture now wanted and drives the finger with a
 * hold or repeated strokes. When the wanted gesture changes, Begin sets up a new hold or stroke
 * before the finger goes on.
 */
#include "autoplay/ADM10Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/a_series/adm10/SceneManagerADM10.h"

using namespace platform;

namespace autoplay {

ADM10Player::Gesture ADM10Player::Wanted() {
    auto level = SceneManagerADM10::scmn10;
    if (!level || !level->isActiveAndEnabled())
        return Gesture::None;
    if (level->damlatmaStart && !level->damlaFin)
        return Gesture::Drops;
    if (level->rimelCalkala && !level->rimelCalkalamaBitti)
        return Gesture::Shake;
    // Either eye gives Brush, so strokes carry on unbroken if the level passes straight from one
    // eye to the other.
    if ((level->isOnSagGoz && !level->isSagGozFin) || (level->isOnSolGoz && !level->isSolGozFin))
        return Gesture::Brush;
    return Gesture::None;
}

void ADM10Player::Begin(Gesture gesture) {
    switch (gesture) {
    case Gesture::Drops:
        hold_ = Hold(Sight::At(0.5f, 0.5f), [] { return SceneManagerADM10::scmn10->damlaFin; });
        break;
    case Gesture::Shake:
        hold_ = Hold(Sight::At(0.5f, 0.5f), [] { return SceneManagerADM10::scmn10->rimelCalkalamaBitti; });
        break;
    case Gesture::Brush:
        // At 16 pixels a frame, a stroke of 800 takes about 50 frames.
        strokes_ = Strokes(Stroke(Sight::At(0.5f, 0.3f), {0, 1}, 800, 16, true));
        break;
    case Gesture::None:
        break;
    }
}

void ADM10Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    // Handled before the resting check, so a change noticed in a resting frame is not lost.
    if (again_.changed()) {
        gesture_ = wanted;
        Begin(gesture_);
    }
    if (resting)
        return;
    switch (gesture_) {
    case Gesture::Drops:
    case Gesture::Shake:
        hold_.Step(finger);
        break;
    case Gesture::Brush:
        strokes_.Step(finger);
        break;
    case Gesture::None:
        break;
    }
}

} // namespace autoplay
