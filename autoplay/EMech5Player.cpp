#include "autoplay/EMech5Player.h"

#include <limits>

#include "autoplay/Sight.h"
#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"
#include "game/mechanics/e_series/bag_runner/EPoint4.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace autoplay {

namespace {
// The finger is lifted and set down again in the middle before it runs off the screen's side.
constexpr float Edge = 0.08f;
// Pixels (of a screen 1920 high) between the character and the item within which it is lined up.
constexpr float Lined = 8;
} // namespace

Vector3 EMech5Player::Aim(const EMech5Controller& level) const {
    Vector3 at = level.player->position();
    float nearest = std::numeric_limits<float>::infinity();
    float x = 0;
    for (const auto& item : items_) {
        if (!item)
            continue;
        Vector3 where = item->transform()->position();
        if (item->tutuldu || !Sight::Shown(item->gameObject()) || where.z <= at.z || where.z >= nearest)
            continue;
        nearest = where.z;
        x = where.x;
    }
    return {x, at.y, at.z};
}

void EMech5Player::Step(Finger& finger) {
    auto find = [this] {
        items_ = GameObject::FindObjectsOfType<EPoint4>();
        return GameObject::FindObjectOfType<EMech5Controller>();
    };
    if (!steps_.Step(finger, find, [](const EMech5Controller& level) { return level.gamestart ? 1 : 0; }) ||
        steps_.step() == 0)
        return;
    const auto& level = steps_.level();
    float width = static_cast<float>(Screen::width);
    Vector3 at = level->player->position();
    Vector3 aim = Aim(*level);
    float gap = Steer::Gap(at, aim);
    // Lined up, the finger rests off the screen; it is set down again in the middle before it runs off a side.
    bool aside = finger.Position().x < Edge * width || finger.Position().x > (1 - Edge) * width;
    if (finger.Down() && (aside || gap < Sight::Pixels(Lined))) {
        finger.Lift();
        return;
    }
    if (!finger.Down()) {
        if (gap < Sight::Pixels(2 * Lined))
            return;
        finger.Press(Sight::At(0.5f, 0.35f));
        steer_.Reset(true);
        return;
    }
    steer_.Step(finger, at, aim);
}

} // namespace autoplay
