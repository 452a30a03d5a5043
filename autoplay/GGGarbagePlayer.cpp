#include "autoplay/GGGarbagePlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/ObjectHolder.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace autoplay {

void GGGarbagePlayer::Step(Finger& finger) {
    if (!level_)
        level_ = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
    if (!level_ || level_->_mymachanics != GlobalMechanicManager_GG::MyMechanics::garbage)
        return;
    bool dragging = drag_.Step(finger);
    // A drag that ended this frame lifted the finger: the level feels the release before the next press.
    bool ended = dragging_ && !dragging;
    dragging_ = dragging;
    if (dragging || ended)
        return;
    if (!level_->isGarbageStageStarted)
        return;
    for (const auto& item : level_->AllObjects) {
        // Still on the table: shown and not yet taken by a container.
        if (!Sight::Shown(item) || !item->GetComponent<Collider>()->enabled())
            continue;
        if (!Sight::OnScreen(item->transform()->position()))
            continue;
        Ref<ObjectHolder> carried = item->GetComponent<ObjectHolder>();
        Ref<Transform> drop = carried->targetObject->GetComponent<BoxesGarbage>()->MyPos;
        // Carried items ride above the table: the player steers the spot under the item (its shadow) to the spot
        // under the container's opening.
        float table = carried->MyInitialPos.y;
        auto under = [table](Vector3 p) { return Vector3{p.x, table, p.z}; };
        drag_ = DragTo([carried, under] { return carried ? under(carried->transform()->position()) : Vec3::zero; },
                       [drop, under] { return drop ? under(drop->position()) : Vec3::zero; });
        dragging_ = drag_.Step(finger);
        return;
    }
}

} // namespace autoplay
