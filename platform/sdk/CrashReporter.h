#pragma once

#include <exception>
#include <string>

namespace platform {

// The app platform's crash reporter: collection switch, user id, custom keys, handled errors, log lines.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::exception& error) = 0;
    virtual void Log(const std::string& message) = 0;
};

} // namespace platform
