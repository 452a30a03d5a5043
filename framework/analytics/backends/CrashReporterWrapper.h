#pragma once

#include <string>

// The crash reporter back-end.
class CrashReporterWrapper {
public:
    static void InitKeys(bool analyticsConsent);
    static void SetCustomKey(const std::string& key, const std::string& value);
};
