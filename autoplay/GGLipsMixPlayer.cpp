/*
 * Holds for stages 0 and 1 and wipes over the marks in stage 2. The gesture is built once, on the
 * frame the stage changes, and only advanced after that. Its conditions and positions are read
 * from the level anew at each call, so it follows what the level does in between.
 */
#include "autoplay/GGLipsMixPlayer.h"

#include "autoplay/Sight.h"
#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace autoplay {

namespace {
constexpr int Paint = 2;
constexpr int MarkLayer = 5;

// The stage the finger can work now, or -1.
int Playable(const LipStickMixManager& level) {
    if (level.stageIndex == 0 && level.canstartmelting)
        return 0;
    if (level.stageIndex == 1 && level.canstartliquid)
        return 1;
    if (level.stageIndex == Paint && Sight::Shown(level.paintableLipstick))
        return Paint;
    return -1;
}

// The marks a person sees on the lips.
std::vector<Ref<GameObject>> Marks(const LipStickMixManager& level) {
    std::vector<Ref<GameObject>> marks;
    for (const auto& collider : level.gameObject()->GetComponentsInChildren<Collider>(true))
        if (collider->gameObject()->layer() == MarkLayer)
            marks.emplace_back(collider->gameObject());
    return marks;
}
} // namespace

void GGLipsMixPlayer::Step(Finger& finger) {
    bool playing = steps_.Step(
        finger, [] { return GameObject::FindObjectOfType<LipStickMixManager>(); }, Playable);
    int stage = steps_.step();
    if (steps_.changed()) {
        const Ref<LipStickMixManager>& level = steps_.level();
        Vector2 centre = Sight::At(0.5f, 0.5f);
        // The stage is captured by value, so the hold for stage 0 ends as soon as the index
        // reaches 1.
        if (stage == 0 || stage == 1)
            hold_ = Hold(centre, [level, stage] { return !level || level->stageIndex != stage; });
        if (stage == Paint) {
            Ref<GameObject> lipstick = level->paintableLipstick;
            auto tip = [lipstick] { return lipstick ? lipstick->transform()->position() : Vec3::zero; };
            // The marks are gathered once here; the lipstick's own position serves as both points
            // the wipe asks for.
            wipe_ = Wipe(tip, tip, Marks(*level));
        }
    }
    if (!playing)
        return;
    // Idle is negative, since 0 is already a stage.
    if (stage < 0)
        finger.Lift();
    else if (stage < Paint)
        hold_.Step(finger);
    else
        wipe_.Step(finger);
}

} // namespace autoplay
