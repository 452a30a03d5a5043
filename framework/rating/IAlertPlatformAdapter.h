#pragma once

#include <functional>
#include <string>

class Alert;

// Shows alerts on one kind of platform dialog.
class IAlertPlatformAdapter {
public:
    virtual ~IAlertPlatformAdapter() = default;
    virtual void SetOnDismiss(std::function<void()> action) = 0;
    virtual void Show(const Alert& alert) = 0;
    virtual void Dismiss() = 0;
    virtual void HandleEvent(const std::string& name, const std::string& value) = 0;
};
