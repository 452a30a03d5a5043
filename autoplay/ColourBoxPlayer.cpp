/*
 * Carries pieces one at a time to the first free slot of their kind, choosing a new piece after
 * every piece on the table has held its position between two checks.
 */
#include "autoplay/ColourBoxPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/colour_box/Colorboxea.h"
#include "game/mechanics/ea_gg_series/colour_box/Eamanagerxx.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;

namespace autoplay {

namespace {

// A slot still free shows its collider; its name tells its kind ("Box" or "BoxCubuk").
std::vector<Ref<Transform>> FreeSlots(const Eamanagerxx& level, bool boxes) {
    // The names are matched exactly, so "Box" does not also pick up "BoxCubuk".
    std::vector<Ref<Transform>> free;
    for (auto& collider : level.gameObject()->GetComponentsInChildren<BoxCollider>())
        if (collider->gameObject()->name() == (boxes ? "Box" : "BoxCubuk"))
            free.emplace_back(collider->transform());
    return free;
}

} // namespace

bool ColourBoxPlayer::Begin() {
    auto level = Eamanagerxx::eamangerxx;
    std::vector<Vector3> now;
    for (auto& piece : level->Boxscolor)
        if (piece)
            now.push_back(piece->transform()->position());
    // A piece still drifting home is taken once at rest.
    bool settled = now == last_;
    // Saved even when unsettled, so the next check compares with this frame. The first check finds
    // an empty list and waits; a piece added or gone changes the length and waits too.
    last_ = now;
    if (!settled)
        return false;
    for (auto& piece : level->Boxscolor) {
        if (!piece || !piece->Life || !Sight::OnScreen(piece->transform()->position()))
            continue;
        auto slots = FreeSlots(*level, piece->Isbox);
        // A kind with no free slot is skipped, leaving pieces of the other kind their chance.
        if (slots.empty())
            continue;
        Ref<Transform> moved = piece->transform();
        Ref<Transform> seat = slots.front();
        carry_ = DragTo::OverGround(moved, seat, 8);
        return true;
    }
    return false;
}

void ColourBoxPlayer::Step(Finger& finger) {
    auto level = Eamanagerxx::eamangerxx;
    if (!level || !level->isActiveAndEnabled() || !level->Stage1)
        return;
    if (!carry_.Running() && !Begin())
        return;
    carry_.Step(finger);
}

} // namespace autoplay
