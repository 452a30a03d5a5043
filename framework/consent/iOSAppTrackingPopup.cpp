/*
 * Asks the platform for tracking permission as soon as the bridge object is created and turns the
 * answer into an OnAppTrackingCompleted event. The status number travels as text through
 * OnAppTrackingCallback, which raises the event and then destroys the object. Listeners belong to
 * the static event, not to a popup, and are cleared at engine shutdown.
 */
#include "framework/consent/iOSAppTrackingPopup.h"

#include <charconv>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Sdk.h"

platform::Event<AppTrackingResult> iOSAppTrackingPopup::OnAppTrackingCompleted;

namespace {
const bool resetRegistered =
    (platform::Engine::OnShutdown([] { iOSAppTrackingPopup::OnAppTrackingCompleted.Clear(); }), true);
}

platform::Ref<iOSAppTrackingPopup> iOSAppTrackingPopup::Create() {
    auto* popup = platform::GameObject::Create("iOSAppTrackingPopup")->AddComponent<iOSAppTrackingPopup>();
    popup->Initialize();
    return popup;
}

void iOSAppTrackingPopup::Initialize() {
    auto request = platform::Sdk::Tracking().RequestAuthorization();
    platform::Ref<iOSAppTrackingPopup> self(this);
    // A raw pointer, since the callback is stored in this very state and an owning capture would
    // keep the state alive through itself.
    auto* state = request.StateRef().get();
    state->OnDone([self, state] {
        if (self && !state->error)
            self->OnAppTrackingCallback(std::to_string(*state->value));
    });
}

void iOSAppTrackingPopup::OnAppTrackingCallback(const std::string& result) {
    std::int16_t number = -1;
    auto [end, error] = std::from_chars(result.data(), result.data() + result.size(), number);
    // Both tests are needed: "3x" stops early and "70000" does not fit an int16, so either one
    // counts as unread.
    const bool read = error == std::errc() && end == result.data() + result.size();
    RaiseOnAppTrackingCompleted(read ? AppTrackingResultOf(number) : AppTrackingResult::NotDetermined);
    platform::Destroy(gameObject());
}

void iOSAppTrackingPopup::RaiseOnAppTrackingCompleted(AppTrackingResult result) {
    if (OnAppTrackingCompleted)
        OnAppTrackingCompleted.Invoke(result);
}
