#pragma once

#include <optional>
#include <string>

namespace platform {

// Which addresses a request may reach: http and https only, and only this machine's loopback
// (localhost, 127.0.0.0/8, [::1]), so nothing the app runs sends traffic off the device.
class UrlPolicy {
public:
    // Why the URL may not be requested, or nothing when it may.
    static std::optional<std::string> Refusal(const std::string& url);
};

} // namespace platform
