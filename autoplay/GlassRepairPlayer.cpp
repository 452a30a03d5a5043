/*
 * Works through four stages taken from the level's flags. Stage 0 presses on shards, trying
 * another after a while; stages 1 and 2 share one wipe, and stage 3 drags the pane. busy_ marks a
 * gesture already built: it is cleared when the gesture ends or again_ takes the frame, and a
 * later frame then builds a new one from the level as it is by then.
 */
#include "autoplay/GlassRepairPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace autoplay {

namespace {

// Frames a press may rest on one shard before the finger tries another.
constexpr int HoldFrames = 30;

std::vector<Ref<GameObject>> Children(const Ref<GameObject>& parent) {
    std::vector<Ref<GameObject>> children;
    if (!parent)
        return children;
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        children.emplace_back(t->GetChild(i)->gameObject());
    return children;
}

// A shard still in the frame sits under the shards' parent.
Ref<GameObject> ShardInFrame(const Eamanager& level, int skip) {
    if (!level.Pinesroot)
        return nullptr;
    auto shards = Children(level.Pinesroot->gameObject());
    std::vector<Ref<GameObject>> visible;
    for (auto& shard : shards)
        if (Sight::OnScreen(shard->transform()->position()))
            visible.push_back(shard);
    if (visible.empty())
        return nullptr;
    // The count of tries only grows, so it wraps round the shards in view: 6 tries with 4 shards
    // give index 2.
    return visible[static_cast<std::size_t>(skip) % visible.size()];
}

} // namespace

void GlassRepairPlayer::Hammer(Finger& finger) {
    auto level = Eamanager::ea;
    if (!Sight::Shown(level->Hammer->gameObject()))
        return;
    if (!finger.Down()) {
        auto shard = ShardInFrame(*level, tried_);
        if (!shard)
            return;
        finger.Press(Sight::PointOf(shard->transform()->position()));
        held_ = 0;
        return;
    }
    // The press frame sets the count to 0, so the finger lifts on the 30th frame after it, and the
    // next press uses the following index.
    if (++held_ >= HoldFrames) {
        ++tried_;
        finger.Lift();
    }
}

void GlassRepairPlayer::Step(Finger& finger) {
    auto level = Eamanager::ea;
    if (!level || !level->isActiveAndEnabled())
        return;
    // The first flag set wins, in stage order; -1 matches none of the cases below.
    int stage = level->Stage1 ? 0 : level->Stage2 ? 1 : level->Stage3 ? 2 : level->Stage4 ? 3 : -1;
    if (again_.Step(finger, stage)) {
        busy_ = false;
        return;
    }
    switch (stage) {
    case 0:
        Hammer(finger);
        break;
    case 1:
    case 2: {
        if (!busy_) {
            Ref<Transform> tool = stage == 1 ? level->Cloth : level->Glue->transform();
            // busy_ stays false until the tool is shown, so this is tried again on later frames.
            if (!Sight::Shown(tool->gameObject()))
                return;
            auto markers = Children(stage == 1 ? level->Clothtriggerparent : level->GlueTrigger);
            wipe_ = Wipe([tool] { return tool->position(); }, [tool] { return tool->position(); }, markers);
            busy_ = true;
        }
        if (!wipe_.Step(finger))
            busy_ = false;
        break;
    }
    case 3: {
        if (!busy_) {
            Ref<Transform> pane = level->Newglass->transform();
            Ref<Transform> frame = level->Glass;
            if (!Sight::Shown(pane->gameObject()))
                return;
            drag_ = DragTo([pane] { return pane->position(); }, [frame] { return frame->position(); });
            busy_ = true;
        }
        if (!drag_.Step(finger))
            busy_ = false;
        break;
    }
    default:
        break;
    }
}

} // namespace autoplay
