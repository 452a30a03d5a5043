#include "autoplay/ADM1Player.h"

#include <limits>

#include "game/mechanics/a_series/adm1/ADM1TouchLimit.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/shared/CleanObjects.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace autoplay {

namespace {

// Frames the finger stays up between gestures and strokes.
constexpr int RestFrames = 2;
// A spot the cloth has not reached in this many frames is tried again from a fresh press.
constexpr int PatienceFrames = 90;

Vector2 ScreenOf(const Vector3& world) {
    return Vector2(Camera::main()->WorldToScreenPoint(world));
}

Vector2 ScreenAt(float x, float y) {
    return {x * static_cast<float>(Screen::width), y * static_cast<float>(Screen::height)};
}

bool Held(ScriptedInput& input) {
    return input.State().buttons[0];
}

} // namespace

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

void ADM1Player::Step(Finger& finger) {
    auto& input = finger.input();
    Gesture wanted = Wanted();
    if (wanted != gesture_) {
        // Every gesture starts from a lifted finger.
        gesture_ = wanted;
        rest_ = RestFrames;
        strokeFrame_ = 0;
        target_ = nullptr;
        if (Held(input))
            input.Release();
        return;
    }
    if (rest_ > 0) {
        --rest_;
        return;
    }
    const float pixel = static_cast<float>(Screen::height) / 1920.0f;
    switch (gesture_) {
    case Gesture::ScrapeDown:
    case Gesture::PourDown:
        Stroke(input, ScreenAt(0.5f, 0.75f), {0, -StrokePixels * pixel});
        break;
    case Gesture::SpreadRight:
        Stroke(input, ScreenAt(0.05f, 0.45f), {StrokePixels * pixel, 0});
        break;
    case Gesture::Wipe:
        Wipe(input);
        break;
    case Gesture::Hold:
        if (!Held(input))
            input.Press(ScreenAt(0.5f, 0.5f));
        break;
    case Gesture::None:
        break;
    }
}

void ADM1Player::Stroke(ScriptedInput& input, Vector2 from, Vector2 step) {
    if (!Held(input)) {
        finger_ = from;
        strokeFrame_ = 0;
        input.Press(finger_);
        return;
    }
    if (strokeFrame_ < StrokeFrames) {
        ++strokeFrame_;
        finger_ += step;
        input.MoveTo(finger_);
        return;
    }
    input.Release();
    rest_ = RestFrames;
}

void ADM1Player::Wipe(ScriptedInput& input) {
    // The panel takes the cloth only once the level has armed it.
    auto panel = ADM1TouchLimit::_instance;
    if (!panel || !panel->isActiveAndEnabled())
        return;
    auto level = SceneController_A::sceneController;
    if (spots_.empty())
        for (auto& spot : level->gameObject()->GetComponentsInChildren<CleanObjects>(true))
            spots_.push_back(spot->GetComponent<Collider>());
    if (!Held(input)) {
        finger_ = ScreenOf(panel->objectToMove->transform()->position());
        input.Press(finger_);
        targetFrames_ = 0;
        return;
    }
    Vector3 cloth = level->ortu->transform()->position();
    if (!target_ || !target_->enabled()) {
        target_ = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (auto& spot : spots_)
            if (spot && spot->enabled())
                if (float d = glm::distance(spot->transform()->position(), cloth); d < nearest) {
                    nearest = d;
                    target_ = spot;
                }
        targetFrames_ = 0;
    }
    if (!target_)
        return;
    if (++targetFrames_ > PatienceFrames) {
        input.Release();
        rest_ = RestFrames;
        target_ = nullptr;
        return;
    }
    Vector2 aim = ScreenOf(target_->transform()->position());
    Vector2 gap = aim - finger_;
    float limit = WipePixels * static_cast<float>(Screen::height) / 1920.0f;
    finger_ += glm::length(gap) > limit ? glm::normalize(gap) * limit : gap;
    input.MoveTo(finger_);
}

} // namespace autoplay
