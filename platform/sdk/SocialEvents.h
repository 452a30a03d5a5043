#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The social network's app-events SDK. Parameters are a JSON object of name to value, passed on as they are.
class SocialEvents {
public:
    virtual ~SocialEvents() = default;

    virtual bool IsInitialized() const = 0;
    // onInit answers once the start has ended, started or not; onHide(isGameShown) when the SDK's own screens
    // cover or uncover the game.
    virtual void Initialize(std::function<void()> onInit, std::function<void(bool)> onHide) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const nlohmann::json& parameters) = 0;
};

} // namespace platform
