#pragma once

#include "platform/sdk/InAppBrowser.h"

namespace platform {

// The in-app browser on the simulated phone: pages are recorded, nothing is shown.
class SimulatedInAppBrowser : public InAppBrowser {
public:
    void OpenUrl(const std::string& url, const Options& options) override;
    void OpenStorePage(const std::string& appId) override;
};

} // namespace platform
