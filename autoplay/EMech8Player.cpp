#include "autoplay/EMech8Player.h"

#include <utility>

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"
#include "platform/render/Renderer.h"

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

} // namespace

void EMech8Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<EMech8Controller>(); }, autoplay::Step);
    int step = steps_.step();
    if (steps_.changed()) {
        drag_ = {};
        stroke_ = {};
        if (step == 1)
            Plan(*steps_.level());
    }
    if (!playing)
        return;
    if (step == 1)
        Paint(finger, *steps_.level());
    else if (step == 2 || step == 3)
        Peel(finger);
}

// The eyelids as a person sees them: above each tape, up to the top of the skin shown for painting. Two rows
// across each tape's width, to and fro.
void EMech8Player::Plan(EMech8Controller& level) {
    rows_.clear();
    next_ = 0;
    float z = level.firca->position().z;
    float top = level.yanson->GetComponent<Renderer>()->bounds().max().y;
    for (const auto& tape : {level.sagBant, level.solBant}) {
        Bounds strip = tape->GetComponentInChildren<Renderer>()->bounds();
        float bottom = strip.max().y;
        for (float row : {0.25f, 0.75f}) {
            float y = bottom + (top - bottom) * row;
            rows_.push_back({strip.min().x, y, z});
            rows_.push_back({strip.max().x, y, z});
        }
        std::swap(rows_[rows_.size() - 2], rows_.back());
    }
}

// Brushes the planned rows over and over until the bar is full.
void EMech8Player::Paint(Finger& finger, EMech8Controller& level) {
    if (drag_.Running()) {
        drag_.Step(finger);
        return;
    }
    if (rows_.empty())
        return;
    Vector3 to = rows_[next_];
    next_ = (next_ + 1) % rows_.size();
    Ref<Transform> brush = level.firca;
    drag_ = DragTo([brush] { return brush ? brush->position() : Vec3::zero; }, [to] { return to; }, 8);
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
