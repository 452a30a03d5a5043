#pragma once

namespace platform {

// How a rotation tween reads its Euler target.
enum class RotateMode {
    Fast,          // the shortest way per axis, never a full turn
    FastBeyond360, // the whole difference of the angles, full turns included
    WorldAxisAdd,  // the target is added around the world axes
    LocalAxisAdd   // the target is added around the object's own axes
};

} // namespace platform
