#pragma once

#include <vector>

namespace platform {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

const char* HapticPresetName(HapticPreset preset);

struct HapticPulse {
    HapticPreset preset;
    double time; // scaled game time of the pulse, as in the event journal
};

// The phone's haptic engine: impact presets, each kept for tests and traced to the event journal.
// The switch stands for the device setting; the game keeps its own switch on top of it.
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    static void SetEnabled(bool enabled);
    static bool Enabled();
    static const std::vector<HapticPulse>& Pulses();
};

} // namespace platform
