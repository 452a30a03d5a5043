/*
 * One process-wide shadow distance, open to direct writes and restored by Reset.
 */
#pragma once

namespace platform {

class QualitySettings {
public:
    static float shadowDistance;
    static void Reset();
};

} // namespace platform
