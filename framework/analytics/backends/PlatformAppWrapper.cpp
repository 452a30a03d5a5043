/*
 * Starts the app platform in a fixed order: resolve dependencies, check the default app, then
 * start the crash reporter and open analytics. A failed check logs the reason, returns false and
 * leaves the flags as they were, so a later Init tries again from the beginning.
 */
#include "framework/analytics/backends/PlatformAppWrapper.h"

#include "framework/analytics/backends/CrashReporterWrapper.h"
#include "framework/analytics/backends/PlatformAnalyticsWrapper.h"
#include "framework/common/ZorvLog.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

bool PlatformAppWrapper::IsInitialized = false;

namespace {
// Lowering the flag at engine shutdown makes the next Init repeat the whole start instead of
// answering true at once.
const bool resetAtShutdown = (platform::Engine::OnShutdown([] { PlatformAppWrapper::IsInitialized = false; }), true);
}

platform::Task<bool> PlatformAppWrapper::Init() {
    if (IsInitialized)
        co_return true;
    auto status = co_await platform::Sdk::AppPlatform().CheckAndFixDependencies();
    if (status != platform::AppPlatform::DependencyStatus::Available) {
        ZorvLog::LogE(TAG, "Could not resolve all Platform dependencies: " + platform::AppPlatform::StatusName(status) +
                               ".");
        co_return false;
    }
    // Without the default app nothing of the platform works, so neither part may report itself ready.
    if (!platform::Sdk::AppPlatform().DefaultAppExists()) {
        ZorvLog::LogE(TAG, "Platform default app does not exist.");
        co_return false;
    }
    // Raised only after the last co_await, so this function does not suspend between here and the
    // opening of analytics.
    IsInitialized = true;
    ZorvLog::Log(TAG, "Platform is ready to use.");
    CrashReporterWrapper::Init();
    PlatformAnalyticsWrapper::IsInitialized = true;
    co_return true;
}
