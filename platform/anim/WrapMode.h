#pragma once

namespace platform {

// How time outside a curve's keys or a clip's length is read.
enum class WrapMode {
    Default,      // a clip state takes its clip's mode
    Once,         // clamp; a clip player stops at the end
    Clamp = Once, // the name curves use
    Loop,
    PingPong,
    ClampForever // clamp; a clip player keeps playing the last frame
};

} // namespace platform
