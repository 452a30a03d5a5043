/*
 * Holds the process-wide set of outside services together with the script that steers the
 * simulated ones. Every accessor goes through State() to a slot and lets Current() fill it with a
 * simulated service if it is empty. Install() overwrites a slot, so it decides what later accessor
 * calls return. Services and script share one struct, which lets the shutdown hook drop everything
 * with a single assignment and start the next engine run from defaults.
 */
#include "platform/sdk/Sdk.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/SimulatedAdMediation.h"
#include "platform/sdk/SimulatedAdvertisingId.h"
#include "platform/sdk/SimulatedAppPlatform.h"
#include "platform/sdk/SimulatedAttribution.h"
#include "platform/sdk/SimulatedCrashReporter.h"
#include "platform/sdk/SimulatedEventAnalytics.h"
#include "platform/sdk/SimulatedGameStats.h"
#include "platform/sdk/SimulatedInAppBrowser.h"
#include "platform/sdk/SimulatedLocalNotifications.h"
#include "platform/sdk/SimulatedNativeAlert.h"
#include "platform/sdk/SimulatedRemoteConfig.h"
#include "platform/sdk/SimulatedShareSheet.h"
#include "platform/sdk/SimulatedSocialEvents.h"
#include "platform/sdk/SimulatedStoreReview.h"
#include "platform/sdk/SimulatedTrackingPermission.h"

namespace platform {

namespace {

// One slot per service, empty until first use or Install(). A new service needs a slot here to be
// covered by the reset at shutdown.
struct Services {
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<AppPlatform> appPlatform;
    std::shared_ptr<EventAnalytics> analytics;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<RemoteConfig> remoteConfig;
    std::shared_ptr<GameStats> gameStats;
    std::shared_ptr<SocialEvents> social;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<AdvertisingId> advertisingId;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<NativeAlert> alert;
    std::shared_ptr<LocalNotifications> notifications;
    std::shared_ptr<TrackingPermission> tracking;
    std::shared_ptr<ShareSheet> share;
    std::shared_ptr<InAppBrowser> browser;
    // Kept by value, so it exists with its defaults before any service does, and can be changed
    // before the first one is made.
    ServicesScript script;
};

// The first call also registers the shutdown hook; the static flag keeps later calls from
// registering it again. The hook assigns a fresh Services, which releases this set's hold on each
// service and restores the default script. Because State() itself does the registering, nothing
// can be stored here without the reset being in place.
Services& State() {
    static Services services;
    static const bool resetAtShutdown = [] {
        Engine::OnShutdown([] { State() = Services{}; });
        return true;
    }();
    (void)resetAtShutdown;
    return services;
}

// Fills an empty slot and returns the object in it. The reference does not share ownership: it can
// dangle once the slot is replaced by Install() or cleared at shutdown, so callers should ask
// again rather than keep it.
template <class Simulated, class Interface> Interface& Current(std::shared_ptr<Interface>& slot) {
    if (!slot)
        slot = std::make_shared<Simulated>();
    return *slot;
}

} // namespace

AdMediation& Sdk::Ads() {
    return Current<SimulatedAdMediation>(State().ads);
}
// The return type is looked up outside the class and means the interface, while inside Sdk the
// same name means this function. Current() deduces the interface from the slot, so the body need
// not spell it.
AppPlatform& Sdk::AppPlatform() {
    return Current<SimulatedAppPlatform>(State().appPlatform);
}
EventAnalytics& Sdk::Analytics() {
    return Current<SimulatedEventAnalytics>(State().analytics);
}
CrashReporter& Sdk::CrashReporter() {
    return Current<SimulatedCrashReporter>(State().crashReporter);
}
RemoteConfig& Sdk::RemoteConfig() {
    return Current<SimulatedRemoteConfig>(State().remoteConfig);
}
GameStats& Sdk::GameStats() {
    return Current<SimulatedGameStats>(State().gameStats);
}
SocialEvents& Sdk::Social() {
    return Current<SimulatedSocialEvents>(State().social);
}
Attribution& Sdk::Attribution() {
    return Current<SimulatedAttribution>(State().attribution);
}
AdvertisingId& Sdk::AdvertisingId() {
    return Current<SimulatedAdvertisingId>(State().advertisingId);
}
StoreReview& Sdk::StoreReview() {
    return Current<SimulatedStoreReview>(State().storeReview);
}
NativeAlert& Sdk::Alert() {
    return Current<SimulatedNativeAlert>(State().alert);
}
LocalNotifications& Sdk::Notifications() {
    return Current<SimulatedLocalNotifications>(State().notifications);
}
TrackingPermission& Sdk::Tracking() {
    return Current<SimulatedTrackingPermission>(State().tracking);
}
ShareSheet& Sdk::Share() {
    return Current<SimulatedShareSheet>(State().share);
}
InAppBrowser& Sdk::Browser() {
    return Current<SimulatedInAppBrowser>(State().browser);
}

// Replaces the slot whether or not a service is already in use; event handlers attached to the old
// one are not carried over by this code. Installing null empties the slot, so the next accessor
// call makes a simulated service again. Parameter types need the platform:: prefix because several
// interface names are also Sdk functions.
void Sdk::Install(std::shared_ptr<platform::AdMediation> service) {
    State().ads = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::AppPlatform> service) {
    State().appPlatform = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::EventAnalytics> service) {
    State().analytics = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::CrashReporter> service) {
    State().crashReporter = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::RemoteConfig> service) {
    State().remoteConfig = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::GameStats> service) {
    State().gameStats = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::SocialEvents> service) {
    State().social = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::Attribution> service) {
    State().attribution = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::AdvertisingId> service) {
    State().advertisingId = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::StoreReview> service) {
    State().storeReview = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::NativeAlert> service) {
    State().alert = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::LocalNotifications> service) {
    State().notifications = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::TrackingPermission> service) {
    State().tracking = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::ShareSheet> service) {
    State().share = std::move(service);
}
void Sdk::Install(std::shared_ptr<platform::InAppBrowser> service) {
    State().browser = std::move(service);
}

// A mutable reference to the live script: edits are seen by whatever reads it afterwards, and
// shutdown resets it in place.
ServicesScript& Sdk::Script() {
    return State().script;
}

// Only builds the path and does not create the folder. Callers must handle the empty result, which
// would otherwise resolve against the working directory.
std::filesystem::path Sdk::DataFolder() {
    if (Application::persistentDataPath.empty())
        return {};
    return std::filesystem::path(Application::persistentDataPath) / "sdk";
}

} // namespace platform
