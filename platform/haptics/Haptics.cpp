/*
 * Keeps a log of haptic pulses behind an on/off switch. All methods share the one state that S
 * builds on first use, and a played preset goes both to the pulse list and to the journal.
 */
#include "platform/haptics/Haptics.h"

#include "platform/base/Journal.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
struct HapticsState {
    bool enabled = true;
    std::vector<HapticPulse> pulses;
};

HapticsState& S() {
    static HapticsState state;
    // This static's initialiser runs once, so the hook is registered a single time; at shutdown it
    // empties the pulses and turns the switch back on.
    static const bool resetsOnShutdown = [] {
        Engine::OnShutdown([] { state = HapticsState{}; });
        return true;
    }();
    (void)resetsOnShutdown;
    return state;
}
} // namespace

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    }
    return "Unknown";
}

void Haptics::PlayPreset(HapticPreset preset) {
    auto& s = S();
    if (!s.enabled)
        return;
    s.pulses.push_back(HapticPulse{preset, Time::time});
    Journal::Record("haptics", HapticPresetName(preset));
}

void Haptics::SetEnabled(bool enabled) {
    S().enabled = enabled;
}

bool Haptics::Enabled() {
    return S().enabled;
}

// This is the live list: a later PlayPreset may reallocate it and invalidate iterators.
const std::vector<HapticPulse>& Haptics::Pulses() {
    return S().pulses;
}

} // namespace platform
