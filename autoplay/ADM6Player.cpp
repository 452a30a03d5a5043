#include "autoplay/ADM6Player.h"

#include "autoplay/Sight.h"
#include "game/mechanics/a_series/adm6/PlaceControllerADM6.h"
#include "game/mechanics/a_series/adm6/SceneControllerADM6.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace autoplay {

namespace {

// Still to place: not seated on a shelf (a seated item's collider is off) nor let go.
bool ToPlace(const MovableADM6& item) {
    auto collider = item.GetComponent<Collider>();
    return collider && collider->enabled() && !item.isDropped;
}

} // namespace

bool ADM6Player::Begin() {
    auto level = SceneControllerADM6::sceneManager;
    auto slots = level->gameObject()->GetComponentsInChildren<PlaceControllerADM6>();
    auto items = level->gameObject()->GetComponentsInChildren<MovableADM6>();
    std::vector<Vector3> now;
    for (auto& item : items)
        now.push_back(item->transform()->position());
    // An item that moved since the last frame is still gliding back: it is taken once at rest.
    bool settled = now == last_;
    last_ = now;
    if (!settled)
        return false;
    for (auto& item : items) {
        if (!ToPlace(*item) || !Sight::OnScreen(item->transform()->position()))
            continue;
        for (auto& slot : slots)
            if (static_cast<int>(slot->myColor) == static_cast<int>(item->myColor)) {
                Ref<Transform> moved = item->transform();
                Ref<Transform> seat = slot->transform()->GetChild(0);
                carry_ = DragTo::OverGround(moved, seat, 12);
                return true;
            }
    }
    return false;
}

void ADM6Player::Step(Finger& finger) {
    auto level = SceneControllerADM6::sceneManager;
    if (!level || !level->isActiveAndEnabled() || !level->isGameStarted || level->isLevelFinTutorial)
        return;
    if (!carry_.Running() && !Begin())
        return;
    carry_.Step(finger);
}

} // namespace autoplay
