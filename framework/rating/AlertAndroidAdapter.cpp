/*
 * Shows an alert on the native dialog and turns the dialog's answers into calls to the alert's
 * handlers. Answers travel from the native events to AlertManager::HandleEvent and from there to
 * the current adapter's HandleEvent. A dismissal ends the cycle: it unsubscribes and tells the
 * manager, which can then show the next alert.
 */
#include "framework/rating/AlertAndroidAdapter.h"

#include "framework/rating/AlertManager.h"
#include "platform/sdk/Sdk.h"

using Button = platform::NativeAlert::Button;

void AlertAndroidAdapter::Show(const Alert& alert) {
    bool cancelable = AlertAndroidOptions::DefaultCancelable;
    // Options of other kinds are skipped, and the last Android one wins over the default.
    for (const auto& o : alert.Options)
        if (auto* android = dynamic_cast<const AlertAndroidOptions*>(o.get()))
            cancelable = android->Cancelable;
    platform::NativeAlert::Dialog dialog{alert.Title, alert.Message, {}, cancelable};
    auto add = [&](const std::optional<AlertButton>& button, Button code, std::function<void()>& handler) {
        if (!button)
            return;
        dialog.buttons.push_back({code, button->Title});
        handler = button->Handler;
    };
    add(alert.PositiveButton, Button::Positive, positive_);
    add(alert.NegativeButton, Button::Negative, negative_);
    add(alert.NeutralButton, Button::Neutral, neutral_);

    // The native side answers by messages to the manager, which hands them to the showing adapter.
    auto& native = platform::Sdk::Alert();
    // The callbacks hold only a weak token, so they neither keep the adapter alive nor act once it
    // is gone.
    std::weak_ptr<int> alive = alive_;
    click_ = native.OnButtonClick.Add([alive](Button b) {
        if (!alive.expired())
            AlertManager::Instance().HandleEvent("AlertAndroid_OnButtonClick", std::to_string(static_cast<int>(b)));
    });
    cancel_ = native.OnCancel.Add([alive] {
        if (!alive.expired())
            AlertManager::Instance().HandleEvent("AlertAndroid_OnCancel", "");
    });
    dismiss_ = native.OnDismiss.Add([alive] {
        if (!alive.expired())
            AlertManager::Instance().HandleEvent("AlertAndroid_OnDismiss", "");
    });
    subscribed_ = true;
    // Shown last, so the handlers and subscriptions are in place before an answer can come.
    native.Show(dialog);
}

void AlertAndroidAdapter::Dismiss() {
    platform::Sdk::Alert().Dismiss();
}

void AlertAndroidAdapter::Unsubscribe() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    auto& native = platform::Sdk::Alert();
    native.OnButtonClick.Remove(click_);
    native.OnCancel.Remove(cancel_);
    native.OnDismiss.Remove(dismiss_);
}

void AlertAndroidAdapter::HandleEvent(const std::string& name, const std::string& value) {
    if (name == "AlertAndroid_OnButtonClick") {
        const int code = std::stoi(value);
        // The code was sent as decimal text; one that is neither positive nor negative selects the
        // neutral handler. A cancel message matches no branch here, so only a dismissal ends the
        // alert.
        const auto& handler = code == static_cast<int>(Button::Positive)   ? positive_
                              : code == static_cast<int>(Button::Negative) ? negative_
                                                                           : neutral_;
        if (handler)
            handler();
    } else if (name == "AlertAndroid_OnDismiss") {
        // Done before the callback, which may show the next alert on the same native events.
        Unsubscribe();
        // The manager may drop this adapter inside the callback.
        auto onDismiss = onDismiss_;
        if (onDismiss)
            onDismiss();
    }
}
