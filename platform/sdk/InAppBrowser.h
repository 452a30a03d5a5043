#pragma once

#include <string>

namespace platform {

// Web pages opened inside the app, and the store's page of an app.
class InAppBrowser {
public:
    struct Options {
        std::string pageTitle;
    };

    virtual ~InAppBrowser() = default;

    virtual void OpenUrl(const std::string& url, const Options& options) = 0;
    virtual void OpenStorePage(const std::string& appId) = 0;
};

} // namespace platform
