/*
 * Turns the level's stage flags into one gesture at a time and performs it with the finger. Each
 * frame Wanted reads the flags, the PressAgain helper reports a change of gesture, and Begin
 * prepares the stroke or hold that Step then advances. The wipe is prepared apart from these, as
 * it depends on a panel that may come later.
 */
#include "autoplay/ADM1Player.h"

#include "autoplay/Pace.h"
#include "autoplay/Sight.h"

#include "autoplay/SpotWipe.h"
#include "game/mechanics/a_series/adm1/ADM1TouchLimit.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"

using namespace platform;

namespace autoplay {

// A stage is wanted from the moment its flag is set until its finished flag is. The tests run in
// order, so an earlier unfinished stage wins over a later one.
ADM1Player::Gesture ADM1Player::Wanted() const {
    auto level = SceneController_A::sceneController;
    if (!level || !level->isActiveAndEnabled())
        return Gesture::None;
    if (level->isStraching && !level->isStrachFin)
        return Gesture::ScrapeDown;
    if (level->isCleaning && !level->isCleanFin)
        return Gesture::Wipe;
    if (level->isSurme && !level->isSurmeFin)
        return Gesture::SpreadRight;
    if (level->isEritme && !level->isEritmeFin)
        return Gesture::Hold;
    if (level->isDokme && !level->isDokumFin)
        return Gesture::PourDown;
    return Gesture::None;
}

void ADM1Player::Begin(Gesture gesture) {
    switch (gesture) {
    // The spatula and spoon advance by the finger's travel in a frame times the frame's time: in a slowed game the
    // strokes travel farther per frame to keep their pace in game time.
    case Gesture::ScrapeDown:
    case Gesture::PourDown:
        // With a pace of 0.5 the finger moves 24 / 0.5 = 48 pixels a frame and covers the 960 in
        // 20 frames instead of 40.
        strokes_ = Strokes(Stroke(Sight::At(0.5f, 0.75f), {0, -1}, StrokeLength, StrokeSpeed / Pace()));
        break;
    case Gesture::SpreadRight:
        strokes_ = Strokes(Stroke(Sight::At(0.05f, 0.45f), {1, 0}, StrokeLength, StrokeSpeed / Pace()));
        break;
    case Gesture::Hold:
        hold_ = Hold(Sight::At(0.5f, 0.5f), [] { return SceneController_A::sceneController->isEritmeFin; });
        break;
    case Gesture::Wipe:
    // The wipe cannot be built yet if the panel is not active, so Step does it through BeginWipe.
    case Gesture::None:
        break;
    }
}

bool ADM1Player::BeginWipe() {
    // The panel takes the cloth only once the level has armed it.
    auto panel = ADM1TouchLimit::_instance;
    if (!panel || !panel->isActiveAndEnabled())
        return false;
    auto level = SceneController_A::sceneController;
    wipe_ = SpotWipe(*level->gameObject(), level->ortu, panel->objectToMove, WipePixels);
    return true;
}

void ADM1Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    // Handled before the resting test, so a change seen while the finger rests is not lost.
    if (again_.changed()) {
        gesture_ = wanted;
        wiping_ = false;
        Begin(gesture_);
    }
    if (resting)
        return;
    switch (gesture_) {
    case Gesture::ScrapeDown:
    case Gesture::PourDown:
    case Gesture::SpreadRight:
        strokes_.Step(finger);
        break;
    case Gesture::Hold:
        hold_.Step(finger);
        break;
    case Gesture::Wipe:
        // Tried again each frame until the panel is active; after that the same wipe goes on until
        // the gesture changes.
        if (!wiping_)
            wiping_ = BeginWipe();
        if (wiping_)
            wipe_.Step(finger);
        break;
    case Gesture::None:
        break;
    }
}

} // namespace autoplay
