/*
 * Handles the two stages in turn, with Stage1 taking the whole frame while it is set.
 */
#include "autoplay/CandyPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/candy/Eamanager_squid.h"
#include "game/mechanics/ea_gg_series/candy/Starcontroller_ea.h"

using namespace platform;

namespace autoplay {

namespace {

constexpr int PieceLayer = 31;

} // namespace

void CandyPlayer::Step(Finger& finger) {
    auto level = Eamanager_squid::ea_squid;
    if (!level || !level->isActiveAndEnabled())
        return;
    if (level->Stage1) {
        // One tap a frame; a piece that the finger does not accept gives way to the next.
        for (auto& piece : level->Totalpiace)
            if (piece && piece->gameObject()->layer() == PieceLayer && finger.TapObject(piece->gameObject()))
                return;
        return;
    }
    auto star = level->Starobj->gameObject()->GetComponent<Starcontroller_ea>();
    // The star's controller must be enabled too, as Stage2 alone does not start the carry.
    if (!level->Stage2 || !star || !star->enabled())
        return;
    if (!carry_.Running()) {
        Ref<Transform> moved = level->Starobj;
        Ref<Transform> tin = level->Obj_targetposition3;
        carry_ = DragTo::OverGround(moved, tin, 8);
    }
    carry_.Step(finger);
}

} // namespace autoplay
