#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sdk/PhoneScript.h"
#include "platform/sdk/SimulatedAdMediation.h"
#include "platform/sdk/SimulatedAdvertisingId.h"
#include "platform/sdk/SimulatedAppPlatform.h"
#include "platform/sdk/SimulatedAttribution.h"
#include "platform/sdk/SimulatedGameStats.h"
#include "platform/sdk/SimulatedLocalNotifications.h"
#include "platform/sdk/SimulatedNativeAlert.h"
#include "platform/sdk/SimulatedRemoteConfig.h"
#include "platform/sdk/SimulatedShareSheet.h"
#include "platform/sdk/SimulatedSocialEvents.h"
#include "platform/sdk/SimulatedStoreReview.h"
#include "platform/sdk/SimulatedTrackingPermission.h"

namespace platform {

// How every simulated service behaves. The defaults are a healthy phone: everything starts at once, ads fill
// after half a second and videos reward. Tests set fields in code; the app reads a services file.
struct ServicesScript {
    SimulatedAdMediation::Script ads;
    SimulatedAppPlatform::Script appPlatform;
    SimulatedRemoteConfig::Script remoteConfig;
    SimulatedGameStats::Script gameStats;
    SimulatedSocialEvents::Script social;
    SimulatedAttribution::Script attribution;
    SimulatedAdvertisingId::Script advertisingId;
    SimulatedStoreReview::Script storeReview;
    SimulatedNativeAlert::Script alert;
    SimulatedLocalNotifications::Script notifications;
    SimulatedTrackingPermission::Script tracking;
    SimulatedShareSheet::Script share;
    PhoneScript phone;

    // Reads and validates a services file and makes it Sdk::Script(); throws ServicesFileError.
    static void Load(const std::filesystem::path& file);
    // The healthy phone changed as the document says; `file` names it in errors (ServicesFileError).
    static ServicesScript FromJson(const nlohmann::json& document, const std::string& file);
};

} // namespace platform
