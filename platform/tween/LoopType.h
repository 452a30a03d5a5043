#pragma once

namespace platform {

// How a looping tween starts each new pass.
enum class LoopType {
    Restart,    // from the start value again
    Yoyo,       // back and forth
    Incremental // from where the last pass ended, adding the same change
};

} // namespace platform
