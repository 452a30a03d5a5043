/*
 * Reads the level's flags each frame, turns them into one wanted gesture and plays it as a carry,
 * a hold or strokes. Wanted picks the gesture, Begin prepares its state whenever it changes, and
 * Step then advances the helper that belongs to it. A carry has two phases, Lift and then DragTo,
 * and is prepared anew if it ends while the same gesture is still wanted.
 */
#include "autoplay/ADM8Player.h"

#include "autoplay/Pace.h"
#include "autoplay/Sight.h"
#include "game/mechanics/a_series/adm8/GozPos.h"
#include "game/mechanics/a_series/adm8/LensBox.h"
#include "game/mechanics/a_series/adm8/SceneManagerADM8.h"
#include "game/mechanics/shared/Moveable_AS.h"

using namespace platform;

namespace autoplay {

ADM8Player::Gesture ADM8Player::Wanted() {
    auto level = SceneManagerADM8::scnm8;
    if (!level || !level->isActiveAndEnabled())
        return Gesture::None;
    auto box = level->lensBox;
    if (level->StageIndex == 0 && level->isOnFaceFirst && !box->isLensPos1Full)
        return Gesture::IntoCase;
    // Whether the comb object is showing decides between the two middle gestures; with it missing
    // or hidden, the finger simply holds.
    if (level->isSolutionOnPose && !level->isDokumFin)
        return level->kirpikAnim && level->kirpikAnim->activeInHierarchy() ? Gesture::Comb : Gesture::Clean;
    if (level->isOnFaceSecond && box->gameObject()->activeSelf())
        return Gesture::OntoEye;
    return Gesture::None;
}

Ref<Transform> ADM8Player::Lens() {
    auto level = SceneManagerADM8::scnm8;
    // The search includes inactive objects, so an item that starts hidden is still found, and it
    // is repeated only when the level instance changes.
    if (level != level_) {
        level_ = level;
        item_ = level->gameObject()->GetComponentInChildren<Moveable_AS>(true);
    }
    return item_ && item_->gameObject()->activeInHierarchy() ? item_->transform() : nullptr;
}

void ADM8Player::Begin(Gesture gesture) {
    auto level = SceneManagerADM8::scnm8;
    Ref<Transform> lens = Lens();
    lifted_ = false;
    still_ = 0;
    switch (gesture) {
    case Gesture::IntoCase: {
        Ref<Transform> box = level->lensBox->transform();
        carry_ = DragTo([lens] { return lens->position(); }, [box] { return box->position(); });
        break;
    }
    case Gesture::OntoEye: {
        Ref<Transform> eye = level->gozPos->transform();
        carry_ = DragTo([lens] { return lens->position(); }, [eye] { return eye->position(); });
        break;
    }
    case Gesture::Clean:
        hold_ = Hold(Sight::At(0.5f, 0.5f), [] { return SceneManagerADM8::scnm8->isDokumFin; });
        break;
    case Gesture::Comb:
        strokes_ = Strokes(Stroke(Sight::At(0.5f, 0.7f), {0, -1}, 700, 16, true));
        break;
    case Gesture::None:
        break;
    }
}

// The first frame only presses and notes where the item shows; each later frame compares with the
// one before, and a larger movement restarts the count. At a Pace of 0.5 the item must move less
// than 0.25 pixels a frame for 30 frames running.
bool ADM8Player::Lift(Finger& finger) {
    Vector2 shown = Sight::PointOf(Lens()->position());
    if (!finger.Down()) {
        finger.Press(shown);
        shown_ = shown;
        return false;
    }
    // Still, and long enough to outlast the lash's lift clip, which holds it before it eases in; in a slowed game
    // it moves less per frame and for more frames.
    still_ = glm::distance(shown, shown_) < 0.5f * Pace() ? still_ + 1 : 0;
    shown_ = shown;
    lifted_ = still_ >= 15 / Pace();
    return lifted_;
}

void ADM8Player::Step(Finger& finger) {
    Gesture wanted = Wanted();
    bool resting = again_.Step(finger, static_cast<int>(wanted));
    if (again_.changed()) {
        gesture_ = wanted;
        tries_ = 0;
        Begin(gesture_);
    }
    if (resting || gesture_ == Gesture::None)
        return;
    if (gesture_ == Gesture::Clean) {
        hold_.Step(finger);
        return;
    }
    if (gesture_ == Gesture::Comb) {
        strokes_.Step(finger);
        return;
    }
    // A carry that did not land is tried again once the lens has come back.
    if (betweenTries_.Step(finger, tries_))
        return;
    if (!lifted_ && !Lift(finger))
        return;
    // A carry's Step returns false both on arrival and on giving up, so either counts as a try.
    // Begin clears lifted_, which makes the next try press and wait for stillness again.
    if (!carry_.Step(finger)) {
        ++tries_;
        Begin(gesture_);
    }
}

} // namespace autoplay
