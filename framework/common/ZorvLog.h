#pragma once

#include <string>

#include "framework/common/ZorvLogLevel.h"
#include "platform/events/Event.h"

// The framework's tagged logger: before the handler wakes only error lines print, afterwards every line.
class ZorvLog {
public:
    static ZorvLogLevel _logLevel;
    static inline const std::string TAG = "ZorvFramework";
    static platform::Event<const std::string&, const std::string&> OnLog;

    static void SetLogLevel();
    static void Log(const std::string& tag, const std::string& message);
    static void LogW(const std::string& tag, const std::string& message);
    static void LogE(const std::string& tag, const std::string& message);
    static std::string Format(const std::string& tag, const std::string& message);
    static void Reset();
};
