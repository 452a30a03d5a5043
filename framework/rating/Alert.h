#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IAlertPlatformAdapter;

struct AlertButton {
    std::string Title;
    std::function<void()> Handler;
};

// An option object an adapter may read (AlertAndroidOptions for the native dialog).
class AlertOptions {
public:
    virtual ~AlertOptions() = default;
};

// A dialog with a title, a message and up to three buttons, shown through the alert manager.
class Alert : public std::enable_shared_from_this<Alert> {
public:
    std::string Title;
    std::string Message;
    std::optional<AlertButton> PositiveButton;
    std::optional<AlertButton> NegativeButton;
    std::optional<AlertButton> NeutralButton;
    std::vector<std::shared_ptr<AlertOptions>> Options;
    std::function<void()> OnDismiss;
    std::shared_ptr<IAlertPlatformAdapter> Adapter;

    Alert& SetTitle(std::string title);
    Alert& SetMessage(std::string message);
    Alert& SetPositiveButton(std::string title, std::function<void()> handler = nullptr);
    Alert& SetNegativeButton(std::string title, std::function<void()> handler = nullptr);
    Alert& SetNeutralButton(std::string title, std::function<void()> handler = nullptr);
    Alert& AddOptions(std::shared_ptr<AlertOptions> options);
    Alert& SetOptions(std::vector<std::shared_ptr<AlertOptions>> options);
    Alert& SetOnDismiss(std::function<void()> onDismiss);
    Alert& SetAdapter(std::shared_ptr<IAlertPlatformAdapter> adapter);

    void Show();
    void Dismiss();
};
