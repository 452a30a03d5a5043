/*
 * Plays two swipes between touch points and then a drag of the sponge to its slot. Each frame
 * derives the wanted gesture from the level; a change resets the try count and prepares the move.
 * A move that ends while its gesture is still wanted is prepared again from current positions.
 */
#include "autoplay/ADM3Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/a_series/adm3/PlaceControlADM3.h"
#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace autoplay {

namespace {

// The marker is the point's first child, so the child count must be checked before GetChild(0).
// Point and marker both have to be active in the hierarchy.
bool MarkerShown(const Ref<TouchPointsADM3>& point) {
    return point && point->gameObject()->activeInHierarchy() && point->transform()->childCount() > 0 &&
           point->transform()->GetChild(0)->gameObject()->activeInHierarchy();
}

Vector2 At(const Ref<TouchPointsADM3>& point) {
    return Sight::PointOf(point->transform()->position());
}

} // namespace

ADM3Player::Gesture ADM3Player::Wanted() {
    auto level = SceneControllerADM3::scnManager;
    if (!level || !level->isActiveAndEnabled())
        return Gesture::None;
    auto sponge = level->sponge;
    if (level->StageIndex == 0 && sponge->canStart) {
        if (!sponge->isFirstBlendSet && MarkerShown(sponge->tP1))
            return Gesture::FirstCut;
        // The second cut waits for the first to be set and for its own marker at tP3; until then
        // no gesture is wanted.
        if (sponge->isFirstBlendSet && !sponge->isSeconBlendSet && MarkerShown(sponge->tP3))
            return Gesture::SecondCut;
    }
    // The sponge is carried only while its collider is enabled and it is not already being placed.
    if (level->StageIndex == 1 && !sponge->isPlacing && sponge->GetComponent<Collider>()->enabled())
        return Gesture::Carry;
    return Gesture::None;
}

void ADM3Player::Begin(Gesture gesture) {
    auto level = SceneControllerADM3::scnManager;
    switch (gesture) {
    case Gesture::FirstCut:
        stroke_ = Stroke::Swipe(At(level->sponge->tP1), At(level->sponge->tP2), 20);
        break;
    case Gesture::SecondCut:
        stroke_ = Stroke::Swipe(At(level->sponge->tP3), At(level->sponge->tP4), 20);
        break;
    case Gesture::Carry: {
        Ref<Transform> sponge = level->sponge->transform();
        Ref<Transform> slot = level->gameObject()->GetComponentInChildren<PlaceControlADM3>()->transform();
        // The lambdas keep their own references and read positions at each call, so the drag can
        // follow a sponge that moves under the finger.
        carry_ = DragTo([sponge] { return sponge->position(); }, [slot] { return slot->position(); });
        break;
    }
    case Gesture::None:
        break;
    }
}

void ADM3Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    if (again_.changed()) {
        gesture_ = wanted;
        tries_ = 0;
        Begin(gesture_);
    }
    if (resting || gesture_ == Gesture::None)
        return;
    // A try that did not end the step is made again, the finger up for a moment between tries.
    if (betweenTries_.Step(finger, tries_))
        return;
    bool going = gesture_ == Gesture::Carry ? carry_.Step(finger) : stroke_.Step(finger);
    if (!going) {
        // The raised count is what makes betweenTries_ notice a new try on the next frame.
        ++tries_;
        Begin(gesture_);
    }
}

} // namespace autoplay
