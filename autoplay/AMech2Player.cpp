/*
 * Works out from the level's flags whether to fill, mix, pour or press, and prepares that gesture
 * when the answer changes. Filling runs one carry after another, with betweenCarries_ stepped
 * ahead of each. The other three share one hold that differs in its end condition.
 */
#include "autoplay/AMech2Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/a_series/amech2/Mixer.h"
#include "game/mechanics/a_series/amech2/MixerDokum.h"
#include "game/mechanics/a_series/amech2/PressMachine.h"
#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/Movable.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace autoplay {

namespace {

// Lying still outside the mixer's rim, where the finger can pick it up.
bool Loose(const Movable& item) {
    // Distance is measured on the ground plane, so height does not matter. An item 0.06 off in
    // both x and z gives 0.0072, above the limit of 0.0064, and counts as outside although neither
    // offset reaches 0.08.
    Vector3 at = item.transform()->position();
    Vector3 centre = Mixer::mixer->transform()->position();
    float dx = at.x - centre.x;
    float dz = at.z - centre.z;
    auto body = item.GetComponent<Rigidbody>();
    return dx * dx + dz * dz > 0.08f * 0.08f && body && body->isKinematic && item.gameObject()->layer() != 2;
}

} // namespace

AMech2Player::Gesture AMech2Player::Wanted() {
    auto level = SceneControllerAMech2::sceneController;
    if (!level || !level->isActiveAndEnabled() || !level->isGameStarted)
        return Gesture::None;
    // The press is searched for once per level object, inactive ones included, since it may not be
    // showing yet.
    if (level != level_) {
        level_ = level;
        press_ = level->gameObject()->GetComponentInChildren<PressMachine>(true);
    }
    if (level->StageIndex == 0)
        return Gesture::Fill;
    if (level->isMixStage && !Mixer::mixer->mixFinished)
        return Gesture::Mix;
    if (level->isFillStage && !level->mixerDokum->isGoneSecond)
        return Gesture::Pour;
    // The press stage can be on before the machine shows, so no hold starts until it is active in
    // the scene.
    bool pressShown = press_ && press_->gameObject()->activeInHierarchy();
    if (level->isPressStage && pressShown && !press_->isAtLastPoint)
        return Gesture::Press;
    return Gesture::None;
}

Ref<Transform> AMech2Player::NextItem() {
    // Takes the first loose item in search order, not the nearest one.
    for (auto& item : SceneControllerAMech2::sceneController->gameObject()->GetComponentsInChildren<Movable>())
        if (Loose(*item))
            return item->transform();
    return nullptr;
}

void AMech2Player::Begin(Gesture gesture) {
    auto level = SceneControllerAMech2::sceneController;
    Vector2 centre = Sight::At(0.5f, 0.5f);
    switch (gesture) {
    case Gesture::Mix:
        // Looks the mixer up on each call, whereas the two cases below capture the object they
        // watch.
        hold_ = Hold(centre, [] { return Mixer::mixer->mixFinished; });
        break;
    case Gesture::Pour:
        hold_ = Hold(centre, [level] { return level->mixerDokum->isGoneSecond; });
        break;
    case Gesture::Press:
        hold_ = Hold(centre, [press = press_] { return press->isAtLastPoint; });
        break;
    // Filling needs no preparation here, because Step builds a carry for each item as it goes.
    case Gesture::Fill:
    case Gesture::None:
        break;
    }
}

void AMech2Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    if (again_.changed()) {
        gesture_ = wanted;
        // A default DragTo is not running, so a carry cut short by the stage change is not
        // resumed.
        carry_ = {};
        Begin(gesture_);
    }
    if (resting || gesture_ == Gesture::None)
        return;
    if (gesture_ != Gesture::Fill) {
        hold_.Step(finger);
        return;
    }
    if (betweenCarries_.Step(finger, carries_))
        return;
    if (!carry_.Running()) {
        Ref<Transform> item = NextItem();
        if (!item)
            return;
        Ref<Transform> mixer = Mixer::mixer->transform();
        // Aims 0.1 above the mixer's origin, read live on each frame.
        carry_ =
            DragTo([item] { return item->position(); }, [mixer] { return mixer->position() + Vector3(0, 0.1f, 0); });
    }
    // Goes up whether the item arrived or was given up; an item still loose is found again by
    // NextItem.
    if (!carry_.Step(finger))
        ++carries_;
}

} // namespace autoplay
