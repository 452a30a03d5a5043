/*
 * Plays the level by its StageIndex: at 0 it peels stickers one at a time, at 1 it wipes until the
 * level reports the cleaning finished. While again_ keeps the finger resting, the chosen sticker
 * and the wipe are dropped, so each is picked afresh afterwards.
 */
#include "autoplay/ADM11Player.h"

#include "autoplay/Sight.h"
#include "autoplay/SpotWipe.h"
#include "game/mechanics/a_series/adm11/ADM11TouchLimits.h"
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/a_series/adm11/StickerADM11.h"

using namespace platform;

namespace autoplay {

namespace {
// A peeling stroke up from where the sticker shows.
Stroke PeelFrom(const Ref<GameObject>& sticker) {
    return Stroke(Sight::PointOf(sticker->transform()->position()), {0, 1}, ADM11Player::PeelLength,
                  ADM11Player::PeelSpeed, true);
}
} // namespace

void ADM11Player::Step(Finger& finger) {
    auto level = SceneManagerADM11::scmn11;
    if (!level || !level->isActiveAndEnabled())
        return;
    if (again_.Step(finger, level->StageIndex)) {
        sticker_ = nullptr;
        wiping_ = false;
        return;
    }
    if (level->StageIndex == 0 && level->isGameStarted) {
        Peel(finger);
    } else if (level->StageIndex == 1 && Sight::Shown(level->ortu) && !level->isCleanFin) {
        // BeginWipe is tried every frame until the panel is active. A wipe that ends before
        // isCleanFin is set is replaced by a new one on the next frame.
        if (!wiping_)
            wiping_ = BeginWipe();
        if (wiping_ && !wipe_.Step(finger))
            wiping_ = false;
    }
}

void ADM11Player::Peel(Finger& finger) {
    auto peeling = sticker_ ? sticker_->GetComponent<StickerADM11>() : nullptr;
    if (peeling && Sight::Shown(sticker_) && !peeling->isFinPulling) {
        // Stroke after stroke from the sticker while it still clings.
        if (!stroke_.Step(finger))
            stroke_ = PeelFrom(sticker_);
        return;
    }
    // Lifting takes a frame of its own, so the stroke on the next sticker opens with a new press.
    if (finger.Down()) {
        finger.Lift();
        return;
    }
    sticker_ = nullptr;
    // Takes the first unfinished sticker on screen. If there is none, sticker_ stays null and the
    // search is repeated next frame.
    for (auto& sticker : SceneManagerADM11::scmn11->gameObject()->GetComponentsInChildren<StickerADM11>())
        if (!sticker->isFinPulling && Sight::OnScreen(sticker->transform()->position())) {
            sticker_ = sticker->gameObject();
            stroke_ = PeelFrom(sticker_);
            return;
        }
}

bool ADM11Player::BeginWipe() {
    auto panel = ADM11TouchLimits::_instance;
    if (!panel || !panel->isActiveAndEnabled())
        return false;
    auto level = SceneManagerADM11::scmn11;
    wipe_ = SpotWipe(*level->gameObject(), level->ortu, panel->objectToMove, WipePixels);
    return true;
}

} // namespace autoplay
