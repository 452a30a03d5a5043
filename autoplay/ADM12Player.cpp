/*
 * Reads the level's flags each frame, picks one gesture and carries it out with a hold, strokes or
 * a wipe. A change of gesture discards the running wipe and sets up the new action, and the finger
 * moves only once again_ stops resting.
 */
#include "autoplay/ADM12Player.h"

#include "autoplay/Sight.h"
#include "autoplay/SpotWipe.h"
#include "game/mechanics/a_series/adm12/ADM12TouchLimits.h"
#include "game/mechanics/a_series/adm12/SceneManagerADM12.h"

using namespace platform;

namespace autoplay {

ADM12Player::Gesture ADM12Player::Wanted() {
    auto level = SceneManagerADM12::scmn12;
    if (!level || !level->isActiveAndEnabled())
        return Gesture::None;
    // Each stage counts from its started flag until its finished flag, so flags left set by
    // earlier stages do not hold back later ones.
    if (level->firstDokumStarted && !level->firstDokumFinished)
        return Gesture::Pour;
    if (level->aktarmaStarted && !level->aktarmaFinished)
        return Gesture::Empty;
    if (level->isOnFace && !level->isCleanFin)
        return Gesture::Brush;
    return Gesture::None;
}

void ADM12Player::Begin(Gesture gesture) {
    switch (gesture) {
    case Gesture::Pour:
        hold_ = Hold(Sight::At(0.5f, 0.5f), [] { return SceneManagerADM12::scmn12->firstDokumFinished; });
        break;
    case Gesture::Empty:
        strokes_ = Strokes(Stroke(Sight::At(0.5f, 0.75f), {0, -1}, 800, 24, true));
        break;
    // Brush has nothing to prepare here, because its wipe depends on a panel that may not be
    // active yet; Step builds it.
    case Gesture::Brush:
    case Gesture::None:
        break;
    }
}

bool ADM12Player::BeginWipe() {
    // The panel takes the holder only once the level has switched it on.
    auto panel = ADM12TouchLimits::_instance;
    // Returning false leaves wiping_ unset, so Step asks again next frame.
    if (!panel || !panel->isActiveAndEnabled())
        return false;
    auto level = SceneManagerADM12::scmn12;
    wipe_ = SpotWipe(*level->faceObject, level->ortu, panel->objectToMove, 30);
    return true;
}

void ADM12Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    if (again_.changed()) {
        gesture_ = wanted;
        wiping_ = false;
        Begin(gesture_);
    }
    if (resting)
        return;
    switch (gesture_) {
    case Gesture::Pour:
        hold_.Step(finger);
        break;
    case Gesture::Empty:
        strokes_.Step(finger);
        break;
    case Gesture::Brush:
        // Once built, the wipe is kept until the gesture changes.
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
