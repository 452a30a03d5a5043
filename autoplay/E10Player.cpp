/*
 * Plays two stages, each built from a series of drags of the brush tip. The level's flags choose
 * the stage: Palette works through a fixed table of moves and then taps Done, while Trace runs to
 * and fro along a guide line. Both share one drag, started in one frame and advanced in the
 * following ones until it ends.
 */
#include "autoplay/E10Player.h"

#include "game/mechanics/e_series/E10Touch.h"
#include "game/mechanics/e_series/colour_mix/E10Manager.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace autoplay {

namespace {

// The brush's moves in stage 0: to a palette blob (by its index) or to a point on the canvas.
struct Move {
    int blob;
    Vector3 canvas;
};
// A blob of -1 marks a canvas move. The order is blob 0, two canvas points, blob 2, then the same
// two heights with the sides swapped.
const Move Moves[] = {{0, {}}, {-1, {-0.4f, 12.6f, 0}}, {-1, {0.3f, 13.2f, 0}},
                      {2, {}}, {-1, {0.3f, 12.6f, 0}},  {-1, {-0.4f, 13.2f, 0}}};

int Step(const E10Manager& level) {
    if (level.gamestarted)
        return 1;
    return level.stage2 && !level.once2 ? 2 : 0;
}

} // namespace

void E10Player::Step(Finger& finger) {
    // The qualified name is needed because a plain Step here would find this class's own method.
    if (!steps_.Step(
            finger, [] { return E10Manager::instance; }, autoplay::Step))
        return;
    if (steps_.step() == 1)
        Palette(finger, *steps_.level());
    else if (steps_.step() == 2)
        Trace(finger, *steps_.level());
}

void E10Player::Palette(Finger& finger, E10Manager& level) {
    auto touch = E10Touch::instance;
    if (!touch || !touch->isActiveAndEnabled())
        return;
    if (drag_.Running()) {
        // The table advances when a drag ends, whether it arrived or gave up, so one missed move
        // does not hold up the rest.
        if (!drag_.Step(finger))
            ++move_;
        return;
    }
    if (move_ >= std::size(Moves)) {
        finger.TapUI(level.doneBT);
        return;
    }
    const Move& move = Moves[move_];
    Ref<GameObject> tip = touch->objectToMove;
    DragTo::Where target;
    if (move.blob >= 0) {
        Ref<Transform> blob = level.palet->transform()->GetChild(move.blob);
        target = [blob] { return blob ? blob->position() : Vec3::zero; };
    } else {
        // The tip's current depth is added to the table's zero z, so the target lies in the plane
        // the tip moves in.
        Vector3 at = move.canvas + Vector3(0, 0, tip->transform()->position().z);
        target = [at] { return at; };
    }
    drag_ = DragTo([tip] { return tip ? tip->transform()->position() : Vec3::zero; }, target, 8);
}

void E10Player::Trace(Finger& finger, E10Manager& level) {
    auto touch = E10Touch::instance;
    if (!touch || !touch->isActiveAndEnabled() || !level.cizgiler)
        return;
    if (drag_.Running()) {
        drag_.Step(finger);
        return;
    }
    // Brushes the guide line from one end to the other and back until the stage ends.
    Bounds line = level.cizgiler->GetComponent<Renderer>()->bounds();
    Ref<GameObject> tip = touch->objectToMove;
    float z = tip->transform()->position().z;
    // toRight_ starts false, so the first drag goes to the line's left end (min x), the next to
    // its right end, and so on.
    Vector3 end{toRight_ ? line.max().x : line.min().x, line.center.y, z};
    toRight_ = !toRight_;
    drag_ = DragTo([tip] { return tip ? tip->transform()->position() : Vec3::zero; }, [end] { return end; }, 8);
}

} // namespace autoplay
