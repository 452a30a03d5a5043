/*
 * Holds the texts of a two-button dialog and turns the pressed button's index into an
 * AppTrackingResult for the static OnCompletedEvent. Create fills the fields on a fresh game
 * object; OnNativePopupCallback raises the event and then destroys that object. Listeners are
 * dropped at engine shutdown.
 */
#include "framework/consent/iOSNativePopup.h"

#include <charconv>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

platform::Event<AppTrackingResult> iOSNativePopup::OnCompletedEvent;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { iOSNativePopup::OnCompletedEvent.Clear(); }), true);
}

platform::Ref<iOSNativePopup> iOSNativePopup::Create(const std::string& title, const std::string& message,
                                                     const std::string& granted, const std::string& denied) {
    auto* popup = platform::GameObject::Create("iOSNativePopup")->AddComponent<iOSNativePopup>();
    popup->title = title;
    popup->message = message;
    popup->granted = granted;
    popup->denied = denied;
    return popup;
}

void iOSNativePopup::OnNativePopupCallback(const std::string& buttonIndex) {
    // Starting from -1 and demanding a full read keeps unreadable text from granting: "0" grants,
    // while "", "0a" and "1" deny.
    std::int16_t button = -1;
    auto [end, error] = std::from_chars(buttonIndex.data(), buttonIndex.data() + buttonIndex.size(), button);
    const bool granted = error == std::errc() && end == buttonIndex.data() + buttonIndex.size() && button == 0;
    RaiseOnDialogPopupCompleted(granted ? AppTrackingResult::Authorized : AppTrackingResult::Denied);
    platform::Destroy(gameObject());
}

void iOSNativePopup::RaiseOnDialogPopupCompleted(AppTrackingResult result) {
    if (OnCompletedEvent)
        OnCompletedEvent.Invoke(result);
}
