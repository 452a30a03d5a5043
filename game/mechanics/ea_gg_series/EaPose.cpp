/*
 * Starts two tweens that run side by side; the braced list fixes the order in which they are
 * created.
 */
#include "game/mechanics/ea_gg_series/EaPose.h"

#include "platform/tween/TransformTweens.h"

using namespace platform;

EaPose EaPose::To(Transform* moved, const Transform& pose, float duration) {
    return {DOMove(moved, pose.position(), duration), DORotate(moved, pose.eulerAngles(), duration)};
}

// Local values bring the two together in the world only where their parents' poses match.
EaPose EaPose::Local(Transform* moved, const Transform& pose, float duration) {
    return {DOLocalMove(moved, pose.localPosition(), duration),
            DOLocalRotate(moved, pose.localEulerAngles(), duration)};
}
