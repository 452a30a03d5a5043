/*
 * `steps_` tells which gesture the level wants, and the frame goes to `Pour` or `Brush`. Pouring
 * starts with red and changes to blue once, as `red_` is never set back. Brushing repeats one
 * downward stroke.
 */
#include "autoplay/YoltMech2Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/polish_mix/YoltMech2Controller.h"

using namespace platform;

namespace autoplay {

namespace {
constexpr float SwitchAt = 0.4f;

// Pouring is tested first, so it wins if both conditions hold.
int Step(const YoltMech2Controller& level) {
    if (level.gamestart && !level.isgameend)
        return 1;
    return level.ojesuruyor ? 2 : 0;
}
} // namespace

void YoltMech2Player::Step(Finger& finger) {
    if (!steps_.Step(
            finger, [] { return GameObject::FindObjectOfType<YoltMech2Controller>(); }, autoplay::Step))
        return;
    if (steps_.step() == 1)
        Pour(finger, *steps_.level());
    else if (steps_.step() == 2)
        Brush(finger);
}

void YoltMech2Player::Pour(Finger& finger, YoltMech2Controller& level) {
    // The lift takes this whole frame; the next one finds the finger up and presses the blue
    // bottle.
    bool switching = red_ && level.bar->fillAmount() > SwitchAt;
    if (switching) {
        red_ = false;
        finger.Lift();
        return;
    }
    if (!finger.Down()) {
        Vector3 bottle = (red_ ? level.kirmiziObj : level.maviObj)->position();
        if (!Sight::OnScreen(bottle))
            return;
        pressed_ = Sight::PointOf(bottle);
        finger.Press(pressed_);
        return;
    }
    // Down past the pouring tilt, a little at a time, then held there.
    Vector2 to = pressed_ - Vector2(0, YoltMech2Controller::PourDrag * 1.1f);
    Vector2 at = finger.Position();
    float step = Sight::Pixels(30);
    // With a step of 30 and 70 left, the distance goes 40, 10, 0.
    finger.MoveTo(at.y - to.y > step ? at - Vector2(0, step) : to);
}

void YoltMech2Player::Brush(Finger& finger) {
    if (stroke_.Step(finger))
        return;
    Vector2 top = Sight::At(0.5f, 0.6f);
    stroke_ = Stroke(top, {0, -1}, 500, 24, true);
}

} // namespace autoplay
