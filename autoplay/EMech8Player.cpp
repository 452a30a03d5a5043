/*
 * Reduces the level to a step each frame and answers it with a brush wipe or with alternating
 * strokes. A change of step clears both gestures, and entering step 1 builds the wipe from the
 * level's points, which must happen before the wipe is stepped. Later frames only advance the
 * gesture that fits the step.
 */
#include "autoplay/EMech8Player.h"

#include <algorithm>

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"

using namespace platform;

namespace autoplay {

namespace {

// The step a person would see: painting, the right tape, the left tape, or nothing to do.
int Step(const EMech8Controller& level) {
    if (level.stage == EMech8Controller::STAGE::BOYA && !level.stage1once)
        return 1;
    if (level.stage2Started)
        return 2;
    if (level.stage2Started2)
        return 3;
    return 0;
}

// A point is bare while the level's list still holds its position; points are matched by place and
// not by identity, so a small tolerance allows for rounding.
bool Bare(const EMech8Controller& level, const Ref<GameObject>& point) {
    Vector3 at = point->transform()->position();
    return std::any_of(level.posList.begin(), level.posList.end(),
                       [&](const Vector3& p) { return glm::distance(p, at) < 1e-4f; });
}

} // namespace

void EMech8Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<EMech8Controller>(); }, autoplay::Step);
    int step = steps_.step();
    if (steps_.changed()) {
        wipe_ = {};
        stroke_ = {};
        if (step == 1)
            Paint(*steps_.level());
    }
    if (!playing)
        return;
    if (step == 1)
        wipe_.Step(finger);
    else if (step == 2 || step == 3)
        Peel(finger);
}

void EMech8Player::Paint(EMech8Controller& level) {
    std::vector<Ref<GameObject>> points;
    for (int i = 0; i < level.positions->childCount(); ++i)
        points.emplace_back(level.positions->GetChild(i)->gameObject());
    // The lambdas outlive this call, so they hold a reference that they test before each use.
    Ref<EMech8Controller> self(&level);
    wipe_ = Wipe([self] { return self ? self->firca->position() : Vec3::zero; },
                 [self] { return self ? self->fircaTEMP->position() : Vec3::zero; }, std::move(points),
                 [self](const Ref<GameObject>& point) { return self && Bare(*self, point); });
}

// Strokes down and up again over the middle of the screen, one after the other.
void EMech8Player::Peel(Finger& finger) {
    if (stroke_.Step(finger))
        return;
    // Flipped before use: down_ begins as true, so the first stroke goes up from 250 below the
    // middle and the next comes down from 250 above.
    down_ = !down_;
    float length = Sight::Pixels(500);
    Vector2 middle = Sight::At(0.5f, 0.5f);
    Vector2 from = down_ ? middle + Vector2(0, length / 2) : middle - Vector2(0, length / 2);
    stroke_ = Stroke(from, {0, down_ ? -1.0f : 1.0f}, 500, 24, true);
}

} // namespace autoplay
