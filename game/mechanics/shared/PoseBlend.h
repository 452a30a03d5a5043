#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/routine/Routine.h"

// The pose blends of the level managers: timed move-to routines that snap at their end, and the continuous
// follow of a camera anchor.
class PoseBlend {
public:
    enum class Space { World, Local };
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
    };

    static Pose Of(const platform::Transform& transform, Space space);
    // After the wait before: every frame while the time so far is at most the duration, the position is blended
    // toward the target by clamp01(frame time × rate) and the rotation slerped by the same factor, and
    // `eachFrame` runs. Then the pose is set to the target exactly, and after the wait after `then` runs.
    static platform::Routine MoveTo(platform::Ref<platform::Transform> mover, Pose target, Settings settings,
                                    std::function<void()> eachFrame = {}, std::function<void()> then = {});
    // One frame of an anchor follow: position and forward blended toward the anchor's by clamp01(frame time ×
    // rate), with no snap.
    static void Follow(platform::Transform& follower, const platform::Transform& anchor, float rate);
};
