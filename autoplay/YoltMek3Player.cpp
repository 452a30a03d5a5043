#include "autoplay/YoltMek3Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/turn_razor_clean/YoltMek3Controller.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace autoplay {

namespace {

using Step3 = YoltMek3Controller::MEK3_ENUM;

// The gesture the level wants now: 1 turn, 2 razor, 3 clean, 0 nothing.
int Step(const YoltMek3Controller& level) {
    if (!level.started)
        return 0;
    if (level.myType == Step3::DONDURME)
        return level.donuyor ? 1 : 0;
    if (level.myType == Step3::KAZMA)
        return level.kaziyor ? 2 : 0;
    return 3;
}

float TurnBar(const YoltMek3Controller& level) {
    return level.hareketBar->GetChild(0)->GetComponent<Image>()->fillAmount();
}

} // namespace

void YoltMek3Player::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<YoltMek3Controller>(); }, autoplay::Step);
    int step = steps_.step();
    if (steps_.changed()) {
        stroke_ = {};
        // The bar shows the turn 5 % ahead: from nine tenths on the lid goes on by itself.
        hold_ = Hold(
            Sight::At(0.5f, 0.5f), [level = steps_.level()] { return !level || TurnBar(*level) >= 0.95f; },
            [level = steps_.level()] { return level ? TurnBar(*level) : 0; });
    }
    if (!playing)
        return;
    if (step == 1) {
        hold_.Step(finger);
    } else if (step == 2 && !stroke_.Step(finger)) {
        Vector2 top = Sight::At(0.5f, 0.75f);
        stroke_ = Stroke(top, {0, -1}, 800, 24, true);
    } else if (step == 3) {
        Clean(finger, *steps_.level());
    }
}

// Short strokes right and left from wherever the cleaner shows.
void YoltMek3Player::Clean(Finger& finger, YoltMek3Controller& level) {
    if (stroke_.Step(finger))
        return;
    Vector3 cleaner = level.temizlemeObj->position();
    if (!Sight::OnScreen(cleaner))
        return;
    right_ = !right_;
    stroke_ = Stroke(Sight::PointOf(cleaner), {right_ ? 1.0f : -1.0f, 0}, 250, 20, true);
}

} // namespace autoplay
