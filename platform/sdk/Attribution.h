#pragma once

#include <string>

namespace platform {

// The attribution SDK: started once with its configuration, then events by token and ad revenue.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::Info;
        bool preinstallTracking = false;
    };
    struct AdRevenue {
        std::string source; // "summit_sdk", ...
        double amount = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
    // Both may be empty: before the start has ended, or when the device has none.
    virtual std::string GetDeviceId() const = 0;
    virtual std::string GetAdvertisingId() const = 0;
};

} // namespace platform
