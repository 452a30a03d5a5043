#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/routine/Routine.h"

// The pose blends of the level managers: timed move-to routines (slerped, Euler angles per component or position
// only; snapped at their end unless told not to), and the continuous follow of a camera anchor.
class PoseBlend {
public:
    enum class Space { World, Local };
    // Slerp: the rotation is slerped. Euler: the three Euler angles, as the engine reports them, are blended
    // one by one. None: position only, the rotation is left alone.
    enum class Turn { Slerp, Euler, None };
    struct Pose {
        platform::Vector3 position{0, 0, 0};
        platform::Quaternion rotation{1, 0, 0, 0};
    };
    struct Settings {
        float duration = 0;
        float rate = 0;
        float waitBefore = 0;
        float waitAfter = 0;
        Space space = Space::World;
        Turn turn = Turn::Slerp;
        // Set the pose to the target exactly once the duration is over.
        bool snap = true;
    };

    // The transform's pose, world unless told otherwise.
    static Pose Of(const platform::Transform& transform, Space space = Space::World);
    // This frame's share of a blend at `rate` per second: clamp01(frame time × rate).
    static float FrameFactor(float rate);
    // After the wait before: every frame while the time so far is at most the duration, the position is blended
    // toward the target by clamp01(frame time × rate), the rotation turned by the same factor as `turn` says, and
    // `eachFrame` runs. Then the pose is set to the target exactly (position only with Turn::None; nothing
    // without `snap`), and after the wait after `then` runs.
    static platform::Routine MoveTo(platform::Ref<platform::Transform> mover, Pose target, Settings settings,
                                    std::function<void()> eachFrame = {}, std::function<void()> then = {});
    // The same toward a target that may change while the blend runs: read every frame. Ends when the mover is gone.
    static platform::Routine MoveTo(platform::Ref<platform::Transform> mover, std::function<Pose()> target,
                                    Settings settings, std::function<void()> eachFrame = {},
                                    std::function<void()> then = {});
    // One frame of an anchor follow: position and forward blended toward the anchor's by clamp01(frame time ×
    // rate), with no snap.
    static void Follow(platform::Transform& follower, const platform::Transform& anchor, float rate);
    // One frame toward `target`'s world pose: the position blended by FrameFactor(rate), the rotation slerped by
    // frame time × rate.
    static void Toward(platform::Transform& t, const platform::Transform& target, float rate);
};
