/*
 * Sends app events to the social SDK, or holds them in QueuedEvents until the SDK is initialised.
 * Init stores the consent, starts the SDK and waits for InitCallback, which applies the settings,
 * activates the app and drains the queue. SetConsent is also the on/off switch: withdrawn consent
 * makes LogAppEvent drop events and Init return early. Since that early return leaves the switch
 * as it is, SetConsent(true) must come before Init once consent was withdrawn.
 */
#include "framework/analytics/backends/SocialWrapper.h"

#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"

bool SocialWrapper::_isInitComplete = false;
// Starts true so that events logged before the consent answer are queued, not dropped.
bool SocialWrapper::_isEnabled = true;
bool SocialWrapper::_consent = false;
bool SocialWrapper::_isAdvertiserTrackingEnabled = false;
CappedQueue<SocialWrapper::AppEvent> SocialWrapper::QueuedEvents{"Social"};

namespace {
// Puts the statics back to their starting values at engine shutdown, so that neither queued events
// nor a withdrawn consent carry over into another run in the same process.
const bool resetAtShutdown = (platform::Engine::OnShutdown([] {
                                  SocialWrapper::_isInitComplete = false;
                                  SocialWrapper::_isEnabled = true;
                                  SocialWrapper::_consent = false;
                                  SocialWrapper::_isAdvertiserTrackingEnabled = false;
                                  SocialWrapper::QueuedEvents.Clear();
                              }),
                              true);
}

void SocialWrapper::AppEvent::Track() const {
    platform::Sdk::Social().LogAppEvent(key, valToSum, ParametersToJson(parameters));
}

bool SocialWrapper::IsInitialized() {
    return platform::Sdk::Social().IsInitialized();
}

platform::Task<bool> SocialWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    _isInitComplete = false;
    _consent = consent;
    _isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
    if (!_isEnabled)
        co_return IsInitialized();
    platform::CompletionSource<> done;
    // The lambda keeps its own copy of done, because it may be called after the wait below has
    // given up and this coroutine has ended.
    auto callback = [done]() mutable {
        InitCallback();
        done.TrySetResult();
    };
    // A running SDK needs no second start, but the callback still has to run to apply the new
    // consent and send the queue.
    if (IsInitialized())
        callback();
    else
        platform::Sdk::Social().Initialize(callback, [](bool) {});
    try {
        // The timeout ends the wait, not the start: a late callback still configures the SDK and
        // drains the queue, although this call may already have answered false.
        co_await platform::WithTimeout(done.GetTask(), 5.0);
    } catch (const platform::TimeoutError&) {
    }
    co_return IsInitialized();
}

void SocialWrapper::InitCallback() {
    if (IsInitialized()) {
        SetAdvertiserTrackingEnabled();
        SetAdvertiserIDCollectionEnabled(true);
        platform::Sdk::Social().SetDataProcessingOptions({});
        // Must come before the drain. With consent false it empties the queue, so the drain finds
        // nothing and no earlier event is sent.
        SetConsent(_consent);
        platform::Sdk::Social().ActivateApp();
        platform::Log::Info("[ZorvFramework] Social SDK initialized, tracking pending events: " +
                            std::to_string(QueuedEvents.Count()));
        QueuedEvents.Drain([](const AppEvent& e) { e.Track(); });
    } else {
        platform::Log::Info("[ZorvFramework] Social SDK failed to initialize!");
    }
    // Set after a failure too: it says that the callback has run, while IsInitialized tells
    // whether the SDK can be used.
    _isInitComplete = true;
}

void SocialWrapper::SetAdvertiserTrackingEnabled() {
    platform::Log::Info("[ZorvFramework] Social Advertiser Tracking setting is not applicable on Android platform.");
}

void SocialWrapper::SetAdvertiserIDCollectionEnabled(bool enabled) {
    if (!IsInitialized()) {
        platform::Log::Info(
            "[ZorvFramework] Tried to set Social Advertiser ID Collection, but Social SDK is not initialized!");
        return;
    }
    platform::Sdk::Social().SetAdvertiserIdCollectionEnabled(enabled);
    platform::Log::Info("[ZorvFramework] Social Advertiser ID Collection is set to: " + platform::FormatBool(enabled) +
                        "!");
}

void SocialWrapper::LogAppEvent(const std::string& key, std::optional<float> valToSum, const ParameterMap& parameters) {
    if (!_isEnabled)
        return;
    AppEvent event{key, valToSum, parameters};
    if (IsInitialized()) {
        platform::Log::Info("[ZorvFramework] Sending event " + key + " to Social");
        event.Track();
    } else {
        platform::Log::Info("[ZorvFramework] Social NOT initialized queuing event... " + key);
        QueuedEvents.Enqueue(std::move(event));
    }
}

void SocialWrapper::SetConsent(bool consent) {
    _consent = consent;
    _isEnabled = consent;
    // Events gathered under the earlier consent are discarded, so granting it again later does not
    // send them.
    if (!consent)
        QueuedEvents.Clear();
    platform::Sdk::Social().SetAutoLogAppEventsEnabled(consent);
    platform::Log::Info(std::string("[ZorvFramework] ") + (consent ? "Enabling Social SDK." : "Disabling Social SDK.") +
                        " Consent:" + platform::FormatBool(consent) + "!");
}
