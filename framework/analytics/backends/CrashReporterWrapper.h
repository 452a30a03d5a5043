#pragma once

#include <exception>
#include <string>

// The app platform's crash reporter. Ready only once the app platform started; until then reports are lost.
class CrashReporterWrapper {
public:
    static inline const std::string TAG = "CrashReporter";

    static bool _isEnabled;
    static bool IsInitialized;

    static void Init();
    // With consent, the crash reports carry the advertising identifier as their user id.
    static void InitKeys(bool consent);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetLevelIdKey(const std::string& levelId);
    static void SetLevelKey(const std::string& levelNumber);
    static void LogException(const std::exception& exception);
};
