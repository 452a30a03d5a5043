#include "autoplay/ADM11Player.h"

#include <cmath>
#include <limits>

#include "game/mechanics/a_series/adm11/ADM11TouchLimits.h"
#include "game/mechanics/a_series/adm11/SceneManagerADM11.h"
#include "game/mechanics/a_series/adm11/StickerADM11.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "platform/engine/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace autoplay {

namespace {
Vector2 ScreenOf(const Vector3& world) {
    return Vector2(Camera::main()->WorldToScreenPoint(world));
}
} // namespace

void ADM11Player::Step(Finger& finger) {
    auto& input = finger.input();
    auto level = SceneManagerADM11::scmn11;
    if (level && level->StageIndex == 0 && level->isGameStarted)
        return Peel(input);
    if (level && level->StageIndex == 1 && level->ortu->activeSelf() && !level->isCleanFin &&
        ADM11TouchLimits::_instance && ADM11TouchLimits::_instance->isActiveAndEnabled())
        return Wipe(input);
    if (input.State().buttons[0])
        input.Release();
}

void ADM11Player::Peel(ScriptedInput& input) {
    bool held = input.State().buttons[0];
    auto peeling = sticker_ ? sticker_->GetComponent<StickerADM11>() : nullptr;
    if (!peeling || !sticker_->activeInHierarchy() || peeling->isFinPulling) {
        if (held)
            input.Release();
        sticker_ = nullptr;
        for (auto& s : SceneManagerADM11::scmn11->gameObject()->GetComponentsInChildren<StickerADM11>())
            if (!s->isFinPulling) {
                sticker_ = s->gameObject();
                break;
            }
        return;
    }
    if (!held) {
        finger_ = ScreenOf(sticker_->transform()->position());
        input.Press(finger_);
        frames_ = 0;
        return;
    }
    // Small circles: the finger never rests.
    ++frames_;
    float angle = static_cast<float>(frames_) * 0.5f;
    input.MoveTo(finger_ + Vector2(std::cos(angle), std::sin(angle)) * 20.0f);
}

void ADM11Player::Wipe(ScriptedInput& input) {
    auto level = SceneManagerADM11::scmn11;
    auto panel = ADM11TouchLimits::_instance;
    if (!input.State().buttons[0]) {
        finger_ = ScreenOf(panel->objectToMove->transform()->position());
        input.Press(finger_);
        frames_ = 0;
        return;
    }
    Vector3 cloth = level->ortu->transform()->position();
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& spot : level->gameObject()->GetComponentsInChildren<CleanObjects>()) {
        auto collider = spot->GetComponent<Collider>();
        if (!collider->enabled())
            continue;
        if (float d = glm::distance(spot->transform()->position(), cloth); d < best) {
            best = d;
            nearest = spot->transform();
        }
    }
    if (!nearest || ++frames_ > 240) {
        input.Release();
        return;
    }
    Vector2 gap = ScreenOf(nearest->position()) - finger_;
    float limit = 30 * static_cast<float>(Screen::height) / 1920.0f;
    finger_ += glm::length(gap) > limit ? glm::normalize(gap) * limit : gap;
    input.MoveTo(finger_);
}

} // namespace autoplay
