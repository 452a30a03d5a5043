#include "autoplay/ADM5Player.h"

#include <limits>

#include "game/mechanics/a_series/adm5/ADM5TouchLimit.h"
#include "game/mechanics/a_series/adm5/FircaADM5.h"
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace autoplay {

namespace {
Vector2 ScreenOf(const Vector3& world) {
    return Vector2(Camera::main()->WorldToScreenPoint(world));
}
} // namespace

void ADM5Player::Step(Finger& finger) {
    auto& input = finger.input();
    auto level = SceneManagerADM5::sceneManager5;
    auto panel = ADM5TouchLimit::_instance;
    bool held = input.State().buttons[0];
    if (!level || !level->isGameStarted || level->isLevelFinTut || !panel || !panel->isActiveAndEnabled() ||
        !level->firca->gameObject()->activeInHierarchy()) {
        if (held)
            input.Release();
        return;
    }
    auto brush = level->firca->gameObject()->GetComponent<FircaADM5>();
    Vector3 at = level->firca->position();
    if (!held) {
        finger_ = ScreenOf(at);
        input.Press(finger_);
        frames_ = 0;
        return;
    }
    Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < brush->cleanChecker->childCount(); ++i) {
        Transform* piece = brush->cleanChecker->GetChild(i);
        if (!piece->gameObject()->activeInHierarchy())
            continue;
        if (float d = glm::distance(piece->position(), at); d < best) {
            best = d;
            nearest = piece;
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
