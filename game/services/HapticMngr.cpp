/*
 * Plays single impacts and one repeating pulse, all through Play, which reads the haptics switch
 * each time. Turning the switch off thus silences a running pulse without ending its routine. The
 * pulse needs a host object for its routine, made on the first RegularHaptic.
 */
#include "game/services/HapticMngr.h"

#include "game/services/PrefManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"

namespace KUVO {

platform::Ref<MyStaticMB> HapticMngr::_myStaticObjectForHaptic;
platform::RoutineHandle HapticMngr::hptcrtn;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] {
                                  HapticMngr::_myStaticObjectForHaptic = nullptr;
                                  HapticMngr::hptcrtn = {};
                              }),
                              true);

void Play(platform::HapticPreset preset) {
    if (PrefManager::HAPTIC() != 0)
        platform::Haptics::PlayPreset(preset);
}
} // namespace

void HapticMngr::HapticLight() {
    Play(platform::HapticPreset::LightImpact);
}
void HapticMngr::HapticMedium() {
    Play(platform::HapticPreset::MediumImpact);
}
void HapticMngr::HapticHeavy() {
    Play(platform::HapticPreset::HeavyImpact);
}

void HapticMngr::RegularHaptic(float time) {
    if (!_myStaticObjectForHaptic)
        _myStaticObjectForHaptic = platform::GameObject::Create("HapticStaticObject")->AddComponent<MyStaticMB>();
    // Stopped before hptcrtn is overwritten, or the old pulse would run on with no handle to stop
    // it.
    StopRegularHaptic();
    hptcrtn = _myStaticObjectForHaptic->StartCoroutine(Pulse(time));
}

void HapticMngr::StopRegularHaptic() {
    if (!hptcrtn)
        return;
    if (_myStaticObjectForHaptic)
        _myStaticObjectForHaptic->StopCoroutine(hptcrtn);
    hptcrtn = {};
}

platform::Routine HapticMngr::Pulse(float time) {
    // The loop has no end of its own; StopRegularHaptic ends it from outside.
    while (true) {
        HapticMedium();
        co_await platform::WaitForSeconds{time};
    }
}

} // namespace KUVO
