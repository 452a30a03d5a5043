/*
 * Fills in an alert step by step and hands it to the shared AlertManager. Each setter returns the
 * alert itself, so calls can be chained and end with Show, which queues it.
 */
#include "framework/rating/Alert.h"

#include "framework/rating/AlertManager.h"

Alert& Alert::SetTitle(std::string title) {
    Title = std::move(title);
    return *this;
}
Alert& Alert::SetMessage(std::string message) {
    Message = std::move(message);
    return *this;
}
Alert& Alert::SetPositiveButton(std::string title, std::function<void()> handler) {
    PositiveButton = AlertButton{std::move(title), std::move(handler)};
    return *this;
}
Alert& Alert::SetNegativeButton(std::string title, std::function<void()> handler) {
    NegativeButton = AlertButton{std::move(title), std::move(handler)};
    return *this;
}
Alert& Alert::SetNeutralButton(std::string title, std::function<void()> handler) {
    NeutralButton = AlertButton{std::move(title), std::move(handler)};
    return *this;
}
Alert& Alert::AddOptions(std::shared_ptr<AlertOptions> options) {
    // Appends, while SetOptions replaces the whole list; with several Android options the last one
    // decides.
    Options.push_back(std::move(options));
    return *this;
}
Alert& Alert::SetOptions(std::vector<std::shared_ptr<AlertOptions>> options) {
    Options = std::move(options);
    return *this;
}
Alert& Alert::SetOnDismiss(std::function<void()> onDismiss) {
    OnDismiss = std::move(onDismiss);
    return *this;
}
Alert& Alert::SetAdapter(std::shared_ptr<IAlertPlatformAdapter> adapter) {
    Adapter = std::move(adapter);
    return *this;
}

// The alert must already be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr.
void Alert::Show() {
    AlertManager::Instance().Show(shared_from_this());
}

// Closes the alert if it is showing, or takes it out of the queue if it is still waiting.
void Alert::Dismiss() {
    AlertManager::Instance().Dismiss(shared_from_this());
}
