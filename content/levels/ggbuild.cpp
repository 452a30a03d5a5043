/*
 * Helpers that turn poses, hint counts and clip timings into nodes and components, handing back
 * what a level has to wire up.
 */
#include "content/levels/ggbuild.h"

#include "content/shared/AnimatorBuild.h"
#include "content/shared/LevelBuild.h"
#include "content/shared/SceneBuild.h"
#include "game/mechanics/ea_gg_series/TutorialManagerLipstick.h"
#include "game/mechanics/ea_gg_series/gg/AnimEventControl_GG.h"

using namespace platform;
using namespace content::scene;

namespace content::gg {

// Children are numbered from 0 in list order, so a pose's place in the list is its child index. An
// empty list gives a bare parent.
Transform* PoseParent(Transform* level, const std::string& name, std::initializer_list<Pose> poses) {
    auto* parent = Node(name, level, Vec3::zero);
    int i = 0;
    for (const auto& pose : poses)
        Node(name + std::to_string(i++), parent->transform(), pose.position, pose.euler);
    return parent->transform();
}

TutorialManagerLipstick* Hints(Transform* level, Transform* canvas, const std::string& name, int count) {
    auto* hints = Node(name, level, Vec3::zero)->AddComponent<TutorialManagerLipstick>();
    // Stacks the hints upwards in steps of 150: three hints stand at -300, -150 and 0.
    for (int i = 0; i < count; ++i)
        hints->_tutorials.emplace_back(HintHand(name + std::to_string(i), canvas, {0, -300.0f + 150.0f * i}));
    return hints;
}

GGClip Clip(GameObject* go, const std::string& clip, float length,
            std::initializer_list<std::pair<float, std::string>> events, Start start) {
    auto states = AnimatorBuild().Trigger("animplay");
    // Adding Idle first makes the animator wait there until animplay fires; without it the clip is
    // the sole state.
    if (start == Start::OnTrigger)
        states.State("Idle", nullptr, true).OnTrigger("Idle", clip, "animplay");
    auto* animator = states.State(clip, AnimatorBuild::Clip(clip, length, events)).AddTo(go);
    return {animator, go->AddComponent<AnimEventControl_GG>()};
}

} // namespace content::gg
