#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdvertisingId.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/EventAnalytics.h"
#include "platform/sdk/GameStats.h"
#include "platform/sdk/InAppBrowser.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/NativeAlert.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/ServicesScript.h"
#include "platform/sdk/ShareSheet.h"
#include "platform/sdk/SocialEvents.h"
#include "platform/sdk/StoreReview.h"
#include "platform/sdk/TrackingPermission.h"

namespace platform {

// The outside services the app talks to. Each accessor answers the current implementation: the simulated one,
// made on first use, unless another was installed. Implementations and the script go at every engine shutdown.
class Sdk {
public:
    static platform::AdMediation& Ads();
    static platform::AppPlatform& AppPlatform();
    static platform::EventAnalytics& Analytics();
    static platform::CrashReporter& CrashReporter();
    static platform::RemoteConfig& RemoteConfig();
    static platform::GameStats& GameStats();
    static platform::SocialEvents& Social();
    static platform::Attribution& Attribution();
    static platform::AdvertisingId& AdvertisingId();
    static platform::StoreReview& StoreReview();
    static platform::NativeAlert& Alert();
    static platform::LocalNotifications& Notifications();
    static platform::TrackingPermission& Tracking();
    static platform::ShareSheet& Share();
    static platform::InAppBrowser& Browser();

    static void Install(std::shared_ptr<platform::AdMediation> service);
    static void Install(std::shared_ptr<platform::AppPlatform> service);
    static void Install(std::shared_ptr<platform::EventAnalytics> service);
    static void Install(std::shared_ptr<platform::CrashReporter> service);
    static void Install(std::shared_ptr<platform::RemoteConfig> service);
    static void Install(std::shared_ptr<platform::GameStats> service);
    static void Install(std::shared_ptr<platform::SocialEvents> service);
    static void Install(std::shared_ptr<platform::Attribution> service);
    static void Install(std::shared_ptr<platform::AdvertisingId> service);
    static void Install(std::shared_ptr<platform::StoreReview> service);
    static void Install(std::shared_ptr<platform::NativeAlert> service);
    static void Install(std::shared_ptr<platform::LocalNotifications> service);
    static void Install(std::shared_ptr<platform::TrackingPermission> service);
    static void Install(std::shared_ptr<platform::ShareSheet> service);
    static void Install(std::shared_ptr<platform::InAppBrowser> service);

    // How the simulated services behave; a healthy phone until a test or a services file says otherwise.
    static ServicesScript& Script();
    // Where simulated services keep what outlives a run: "sdk" under Application::persistentDataPath, or
    // nothing when that is empty.
    static std::filesystem::path DataFolder();
};

} // namespace platform
