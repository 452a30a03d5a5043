#include "framework/analytics/backends/CrashReporterWrapper.h"

#include "platform/base/Journal.h"

void CrashReporterWrapper::InitKeys(bool analyticsConsent) {
    platform::Journal::Record("crash", "InitKeys", {{"consent", analyticsConsent}});
}
void CrashReporterWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    platform::Journal::Record("crash", "SetCustomKey", {{"key", key}, {"value", value}});
}
