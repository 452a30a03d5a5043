/*
 * Chooses a gesture for the level's current stage and drives it one step per frame. When steps_
 * reports a change, the helpers are cleared or rebuilt, so no stroke, grip or hold carries over
 * into the next stage. After that the stage alone decides which of them gets the finger.
 */
#include "autoplay/YoltMech7Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/press_on_nail/ECimbiz7.h"
#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace autoplay {

namespace {
using STAGE = YoltMech7Controller::STAGE;
} // namespace

void YoltMech7Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return YoltMech7Controller::instance; },
        [](const YoltMech7Controller& level) { return static_cast<int>(level.stage); });
    const Ref<YoltMech7Controller>& found = steps_.level();
    if (!found)
        return;
    auto& level = *found;
    // Done before the test of playing, so that a change reported in a frame that is not being
    // played is not missed.
    if (steps_.changed()) {
        wipe_ = {};
        stroke_ = {};
        steer_.Reset(true);
        Vector2 middle = Sight::At(0.5f, 0.6f);
        STAGE now = level.stage;
        // The condition keeps its own copy of the reference and of the stage, and turns true when
        // the level is gone or has moved on.
        hold_ = Hold(middle, [self = found, now] { return !self || self->stage != now; });
        if (level.stage == STAGE::KAZ) {
            std::vector<Ref<GameObject>> pieces;
            for (int i = 0; i < level.parentObj->childCount(); ++i)
                pieces.emplace_back(level.parentObj->GetChild(i)->gameObject());
            // The scraper function copies this reference because wipe_ outlives the call, while
            // found only refers to what steps_ holds.
            Ref<YoltMech7Controller> self = found;
            auto scraper = [self] { return self ? self->kazici->transform()->position() : Vec3::zero; };
            wipe_ = Wipe(scraper, scraper, std::move(pieces));
        }
    }
    if (!playing)
        return;
    switch (level.stage) {
    case STAGE::KES:
        return Cut(finger, level);
    case STAGE::KAZ:
        wipe_.Step(finger);
        return;
    case STAGE::YERLESTIR:
        return Place(finger, level);
    case STAGE::DOLDURMA:
    case STAGE::TORPU:
        hold_.Step(finger);
        return;
    case STAGE::SON:
        return Attach(finger);
    default:
        return;
    }
}

// Presses on the slider's handle and draws it to the right.
void YoltMech7Player::Cut(Finger& finger, YoltMech7Controller& level) {
    if (!finger.Down()) {
        auto* handle = level.normScrollbar->transform()->GetChild(0)->GetChild(0);
        Vector2 at = Vector2(handle->position());
        at.x = static_cast<float>(Screen::width) * 0.25f;
        finger.Press(at);
        return;
    }
    Vector2 at = finger.Position();
    // On a screen 1000 wide the handle is pressed at 250 and let go past 950; if the stage is
    // still the same, the next frame presses at 250 again.
    if (at.x > static_cast<float>(Screen::width) * 0.95f)
        return finger.Lift();
    finger.MoveTo(at + Vector2(Sight::Pixels(16), 0));
}

// Presses on the charm shown, waits for the tweezers to take it and carries it onto the silhouette.
void YoltMech7Player::Place(Finger& finger, YoltMech7Controller& level) {
    auto charm = level.tasinanMeshes[static_cast<std::size_t>(level.tasinanIndex)];
    if (!Sight::Shown(charm))
        return;
    if (!finger.Down()) {
        if (level.akrepDegdi)
            return;
        steer_.Press(finger, Sight::PointOf(charm->transform()->position()));
        return;
    }
    if (level.akrepDegdi)
        return finger.Lift();
    // Steer takes its grip on the first step after a press, so waiting for tutulan measures the
    // offset from where the charm is once it is held.
    if (!level.cimbizUcu->tutulan)
        return;
    steer_.Step(finger, charm->transform()->position(), level.siluet->transform()->position());
}

void YoltMech7Player::Attach(Finger& finger) {
    if (stroke_.Step(finger))
        return;
    Vector2 from = Sight::At(0.5f, 0.4f);
    stroke_ = Stroke(from, {0, 1}, 400, 24, true);
}

} // namespace autoplay
