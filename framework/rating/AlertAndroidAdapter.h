#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/rating/Alert.h"
#include "framework/rating/IAlertPlatformAdapter.h"
#include "platform/events/Event.h"

struct AlertAndroidOptions : AlertOptions {
    static inline bool DefaultCancelable = true;
    bool Cancelable = DefaultCancelable;
};

// Alerts on the device's native dialog: its answers come back as the messages "AlertAndroid_OnButtonClick"
// (the button code), "AlertAndroid_OnCancel" and "AlertAndroid_OnDismiss".
class AlertAndroidAdapter : public IAlertPlatformAdapter {
public:
    void SetOnDismiss(std::function<void()> action) override { onDismiss_ = std::move(action); }
    void Show(const Alert& alert) override;
    void Dismiss() override;
    void HandleEvent(const std::string& name, const std::string& value) override;

private:
    void Unsubscribe();
    std::function<void()> onDismiss_;
    std::function<void()> positive_, negative_, neutral_;
    platform::EventHandle click_ = 0, cancel_ = 0, dismiss_ = 0;
    bool subscribed_ = false;
    // The dialog's answers reach the adapter only while it lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
