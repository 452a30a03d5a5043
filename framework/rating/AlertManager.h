/*
 * Declares the shared queue that alerts pass through, with one alert and its adapter current at a
 * time.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "framework/rating/Alert.h"
#include "framework/rating/IAlertPlatformAdapter.h"

// Shows alerts one at a time, in the order they were asked for.
class AlertManager {
public:
    static AlertManager& Instance();

    std::shared_ptr<IAlertPlatformAdapter> currentAdapter;
    // Null while nothing is showing, which is how Show knows it can start at once.
    std::shared_ptr<Alert> currentAlert;
    std::deque<std::shared_ptr<Alert>> queue;
    // Called for alerts without their own adapter; it must not return null.
    std::function<std::shared_ptr<IAlertPlatformAdapter>()> AlertFactory;

    void Show(std::shared_ptr<Alert> alert);
    void Dismiss(const std::shared_ptr<Alert>& alert);
    void HandleEvent(const std::string& name, const std::string& value);

private:
    AlertManager();
    void ShowNext();
    void OnDismiss();
};
