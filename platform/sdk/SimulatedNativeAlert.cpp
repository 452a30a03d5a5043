/*
 * Plays one dialog at a time: Show stores and numbers it, a reply later brings Respond, and
 * Respond raises the event for the scripted choice before Close raises OnDismiss. Respond and
 * Close both compare the number they were given with the current one, so messages for an earlier
 * dialog have no effect.
 */
#include "platform/sdk/SimulatedNativeAlert.h"

#include <algorithm>

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.alert";

const char* ButtonName(NativeAlert::Button button) {
    switch (button) {
    case NativeAlert::Button::Positive:
        return "positive";
    case NativeAlert::Button::Negative:
        return "negative";
    case NativeAlert::Button::Neutral:
        break;
    }
    return "neutral";
}

} // namespace

SimulatedNativeAlert::SimulatedNativeAlert() : mail_(kSource) {}

void SimulatedNativeAlert::Show(const Dialog& dialog) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& [button, title] : dialog.buttons)
        buttons.push_back({{"button", ButtonName(button)}, {"code", static_cast<int>(button)}, {"title", title}});
    Journal::Record(kSource, "Show",
                    {{"title", dialog.title},
                     {"message", dialog.message},
                     {"buttons", buttons},
                     {"cancelable", dialog.cancelable}});
    dialog_ = dialog;
    showing_ = true;
    // If dialog 2 is shown before dialog 1 is answered, the answer for 1 carries number 1, finds
    // shown_ at 2 and is dropped. The replaced dialog gets no OnDismiss.
    const long shown = ++shown_;
    mail_.Reply(Sdk::Script().alert.answer, "Answer", [this, shown] { Respond(shown); });
}

void SimulatedNativeAlert::Dismiss() {
    Journal::Record(kSource, "Dismiss");
    // OnDismiss is raised from the mailbox message. If an answer closes the dialog first, Close
    // finds showing_ false and does not raise it twice.
    if (showing_)
        mail_.Send(0, "OnDismiss", [this, shown = shown_] { Close(shown); });
}

void SimulatedNativeAlert::Respond(long shown) {
    if (!showing_ || shown != shown_)
        return;
    const Choice choice = Sdk::Script().alert.choice;
    if (choice == Choice::Dismiss) {
        Close(shown);
        return;
    }
    if (choice == Choice::Cancel) {
        if (!dialog_.cancelable)
            return;
        Journal::Record(kSource, "OnCancel");
        OnCancel.Invoke();
        Close(shown);
        return;
    }
    const Button button = choice == Choice::Positive   ? Button::Positive
                          : choice == Choice::Negative ? Button::Negative
                                                       : Button::Neutral;
    const bool offered = std::any_of(dialog_.buttons.begin(), dialog_.buttons.end(),
                                     [button](const auto& entry) { return entry.first == button; });
    if (!offered)
        return;
    Journal::Record(kSource, "OnButtonClick", {{"button", ButtonName(button)}, {"code", static_cast<int>(button)}});
    // The dialog still counts as showing while the handler runs. If the handler shows another one,
    // shown_ moves on and the Close below does nothing, leaving the new dialog open; the cancel
    // path works the same way.
    OnButtonClick.Invoke(button);
    Close(shown);
}

void SimulatedNativeAlert::Close(long shown) {
    if (!showing_ || shown != shown_)
        return;
    // Cleared before the event, so a handler that calls Show sets it again and the new dialog
    // stays open.
    showing_ = false;
    Journal::Record(kSource, "OnDismiss");
    OnDismiss.Invoke();
}

} // namespace platform
