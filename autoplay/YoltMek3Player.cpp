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
    if (!level_)
        level_ = GameObject::FindObjectOfType<YoltMek3Controller>();
    if (!level_)
        return;
    int step = autoplay::Step(*level_);
    bool resting = again_.Step(finger, step);
    Vector2 middle = Sight::At(0.5f, 0.5f);
    if (again_.changed()) {
        stroke_ = {};
        Ref<YoltMek3Controller> level = level_;
        // The bar shows the turn 5 % ahead: from nine tenths on the lid goes on by itself.
        hold_ = Hold(middle, [level] { return !level || TurnBar(*level) >= 0.95f; });
    }
    if (resting)
        return;
    if (step == 1) {
        hold_.Step(finger);
    } else if (step == 2 && !stroke_.Step(finger)) {
        Vector2 top = Sight::At(0.5f, 0.75f);
        stroke_ = Stroke(top, {0, -1}, 800, 24, true);
    } else if (step == 3) {
        Clean(finger, *level_);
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
