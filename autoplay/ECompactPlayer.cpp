/*
 * Plays three tool stages chosen by the level's control type. Scraping and wiping share Circle,
 * which moves the finger on a fixed path without watching the tool, while Press steers closed-loop
 * from the presser's position to the nearest active piece. The target piece is remembered between
 * frames, so the presser stays on it until it goes inactive.
 */
#include "autoplay/ECompactPlayer.h"

#include <cmath>
#include <limits>

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/compact_repair/EController.h"

using namespace platform;

namespace autoplay {

namespace {
int Step(const EController& level) {
    if (level.myType == EController::E_CONTROL_TYPE::KAZIMA && !level.once1)
        return 1;
    if (level.myType == EController::E_CONTROL_TYPE::SILME)
        return 2;
    return level.myType == EController::E_CONTROL_TYPE::BASTIRMA ? 3 : 0;
}
} // namespace

void ECompactPlayer::Step(Finger& finger) {
    if (!steps_.Step(
            finger, [] { return EController::instance; }, autoplay::Step))
        return;
    const auto& level = steps_.level();
    if (steps_.step() == 1)
        Circle(finger, level->malaTempObj->transform()->position(), 160, 0.12f);
    else if (steps_.step() == 2)
        Circle(finger, level->siliciTempObj->transform()->position(), 260, 0.3f);
    else if (steps_.step() == 3)
        Press(finger, *level);
}

// Presses on the tool and keeps the finger going round a circle about the middle of the pan.
void ECompactPlayer::Circle(Finger& finger, const Vector3& tool, float radius, float turn) {
    if (!finger.Down()) {
        Vector2 at = Sight::PointOf(tool);
        finger.Press(at);
        centre_ = Sight::PointOf(Vec3::zero);
        // Starting from the tool's own bearing makes the first move go outward or inward along
        // that line, instead of jumping to another side of the circle.
        angle_ = std::atan2(at.y - centre_.y, at.x - centre_.x);
        return;
    }
    angle_ += turn;
    float r = Sight::Pixels(radius);
    finger.MoveTo(centre_ + Vector2(std::cos(angle_), std::sin(angle_)) * r);
}

void ECompactPlayer::Press(Finger& finger, EController& level) {
    auto* presser = level.duzeltici.Get();
    // A new piece is chosen only once the old one is gone or inactive; choosing the nearest every
    // frame could make the presser waver between two.
    if (!piece_ || !piece_->activeSelf()) {
        piece_ = nullptr;
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < level.sonList->childCount(); ++i) {
            auto* piece = level.sonList->GetChild(i);
            if (!piece->gameObject()->activeSelf())
                continue;
            if (float d = glm::distance(piece->position(), presser->position()); d < best) {
                best = d;
                piece_ = piece->gameObject();
            }
        }
        // The target has changed, so progress measured towards the previous piece must not count
        // against this one.
        steer_.Reset();
    }
    if (!piece_)
        return finger.Lift();
    if (!finger.Down()) {
        // The press lands on duzelticiTemp, while the steering above and below measures from
        // duzeltici.
        steer_.Press(finger, Sight::PointOf(level.duzelticiTemp->transform()->position()));
        return;
    }
    steer_.Step(finger, presser->position(), piece_->transform()->position());
    // The presser no longer follows the finger as it did (its drag was taken up afresh): press again.
    if (steer_.Stalled())
        finger.Lift();
}

} // namespace autoplay
