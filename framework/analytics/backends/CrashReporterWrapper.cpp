/*
 * Puts the crash reporter behind IsInitialized: until Init has turned collection on, keys and
 * exceptions are dropped, not queued. The two level setters go through SetCustomKey and so share
 * its check. InitKeys needs Init to have run first and does nothing without consent.
 */
#include "framework/analytics/backends/CrashReporterWrapper.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

bool CrashReporterWrapper::_isEnabled = true;
bool CrashReporterWrapper::IsInitialized = false;

namespace {
// The comma expression registers the reset during static initialization and yields true; the
// variable exists only to make that happen.
const bool resetAtShutdown = (platform::Engine::OnShutdown([] {
                                  CrashReporterWrapper::_isEnabled = true;
                                  CrashReporterWrapper::IsInitialized = false;
                              }),
                              true);
}

void CrashReporterWrapper::Init() {
    if (!_isEnabled || IsInitialized)
        return;
    platform::Sdk::CrashReporter().SetCollectionEnabled(true);
    IsInitialized = true;
}

void CrashReporterWrapper::InitKeys(bool consent) {
    if (!IsInitialized || !consent)
        return;
    platform::Sdk::AdvertisingId().Request([](const std::string& id, bool, const std::string& error) {
        // The answer may arrive after shutdown has reset the flag, so it is checked again.
        if (error.empty() && IsInitialized)
            platform::Sdk::CrashReporter().SetUserId(id);
    });
}

void CrashReporterWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    if (IsInitialized)
        platform::Sdk::CrashReporter().SetCustomKey(key, value);
}

void CrashReporterWrapper::SetLevelIdKey(const std::string& levelId) {
    SetCustomKey("levelId", levelId);
}

void CrashReporterWrapper::SetLevelKey(const std::string& levelNumber) {
    SetCustomKey("levelNumber", levelNumber);
}

void CrashReporterWrapper::LogException(const std::exception& exception) {
    if (IsInitialized)
        platform::Sdk::CrashReporter().LogException(exception);
}
