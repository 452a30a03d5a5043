#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/SocialEvents.h"

namespace platform {

// The social app-events SDK on the simulated phone, driven by Sdk::Script().social: a failed start still calls
// back, with the SDK not initialised. It never shows screens of its own, so the hide callback is never called.
class SimulatedSocialEvents : public SocialEvents {
public:
    struct Script {
        Answer initialize;
    };

    SimulatedSocialEvents();

    bool IsInitialized() const override;
    void Initialize(std::function<void()> onInit, std::function<void(bool)> onHide) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const nlohmann::json& parameters) override;

private:
    Mailbox mail_;
    bool initialized_ = false;
};

} // namespace platform
