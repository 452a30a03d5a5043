/*
 * Reports progression and design events to the game-stats SDK, or holds them in a capped queue
 * until Init has started it. PrepareGameStats belongs before Init, because SetConsent, which Init
 * calls, overwrites three of the flags it sets. Send chooses between direct tracking and the queue
 * by _isInitialized, while _isEnabled, which follows consent, decides whether a report is accepted
 * at all. The state is static, so a shutdown hook restores the starting values.
 */
#include "framework/analytics/backends/GameStatsWrapper.h"

#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

bool GameStatsWrapper::_isInitialized = false;
// True before consent is known, so early reports are queued and not lost; SetConsent(false) then
// clears them.
bool GameStatsWrapper::_isEnabled = true;
bool GameStatsWrapper::_consent = false;
bool GameStatsWrapper::_isAdvertiserTrackingEnabled = false;
CappedQueue<std::unique_ptr<GameStatsWrapper::GameStatsEvent>> GameStatsWrapper::QueuedEvents{"GameStats"};

namespace {

const bool resetAtShutdown = (platform::Engine::OnShutdown([] {
                                  GameStatsWrapper::_isInitialized = false;
                                  GameStatsWrapper::_isEnabled = true;
                                  GameStatsWrapper::_consent = false;
                                  GameStatsWrapper::_isAdvertiserTrackingEnabled = false;
                                  GameStatsWrapper::QueuedEvents.Clear();
                              }),
                              true);

// Text made only of blanks gives an empty string. For " ab ", first is 1 and the last non-blank is
// at 2, so the length is 2 - 1 + 1 = 2.
std::string Trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

void SetKeys(platform::RuntimePlatform p, const std::string& gameKey, const std::string& secretKey) {
    auto& sdk = platform::Sdk::GameStats();
    int index = sdk.PlatformIndex(p);
    // A negative index means the platform has no entry yet. The index is read again after adding,
    // so that the keys go to the new entry.
    if (index < 0) {
        sdk.AddPlatform(p);
        index = sdk.PlatformIndex(p);
    }
    sdk.SetGameKey(index, gameKey);
    sdk.SetSecretKey(index, secretKey);
}

} // namespace

std::string ToString(GameStatsWrapper::ProgressionStatus status) {
    switch (status) {
    case GameStatsWrapper::ProgressionStatus::Start:
        return "Start";
    case GameStatsWrapper::ProgressionStatus::Complete:
        return "Complete";
    case GameStatsWrapper::ProgressionStatus::Fail:
        return "Fail";
    case GameStatsWrapper::ProgressionStatus::Undefined:
        break;
    }
    return "Undefined";
}

void GameStatsWrapper::ProgressEvent::Track() const {
    platform::Sdk::GameStats().AddProgressionEvent(status, progress, score, ParametersToJson(customFields));
}

void GameStatsWrapper::DesignEvent::Track() const {
    std::optional<double> value;
    // An absent value stays absent and does not turn into 0, so the two remain distinct for the
    // SDK.
    if (eventValue)
        value = *eventValue;
    platform::Sdk::GameStats().AddDesignEvent(eventName, value, ParametersToJson(customFields));
}

void GameStatsWrapper::PrepareGameStats(const ZorvFrameworkSettings& settings) {
    platform::Log::Info("[ZorvFramework] Preparing GameStats!");
    auto gameKey = Trim(settings.GameStatsKeys.GameKey.Value());
    auto secretKey = Trim(settings.GameStatsKeys.SecretKey.Value());
    SetKeys(platform::RuntimePlatform::IPhonePlayer, gameKey, secretKey);
    auto& sdk = platform::Sdk::GameStats();
    // The iPhone keys are set on every platform, but an Android entry is filled only when running
    // on Android and removed elsewhere.
    if (platform::Application::platform == platform::RuntimePlatform::Android) {
        SetKeys(platform::RuntimePlatform::Android, gameKey, secretKey);
    } else if (int android = sdk.PlatformIndex(platform::RuntimePlatform::Android); android >= 0) {
        sdk.RemovePlatform(android);
    }
    using Flag = platform::GameStats::Flag;
    sdk.SetFlag(Flag::UseBuildNumber, true);
    // These three stay off until consent is known; SetConsent then sets them to the consent value.
    sdk.SetFlag(Flag::SubmitAverageFps, false);
    sdk.SetFlag(Flag::SubmitCriticalFps, false);
    sdk.SetFlag(Flag::SubmitErrors, false);
    sdk.SetFlag(Flag::InfoLogInBuild, false);
    sdk.SetFlag(Flag::InfoLogInEditor, false);
}

// Without consent, SetConsent clears _isEnabled, so an SDK not yet started stays that way and the
// result is false. Once started, a further call only renews the consent and returns true. The task
// is already complete when returned.
platform::Task<bool> GameStatsWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    _consent = consent;
    _isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
    SetConsent(consent);
    if (_isEnabled && !_isInitialized) {
        platform::Sdk::GameStats().Initialize();
        platform::Log::Info("[ZorvFramework] GameStats initialized, tracking pending events: " +
                            std::to_string(QueuedEvents.Count()));
        // The events track themselves here and do not pass through Send, which would queue them
        // again while _isInitialized is still false.
        QueuedEvents.Drain([](const std::unique_ptr<GameStatsEvent>& e) { e->Track(); });
        _isInitialized = true;
    }
    return platform::Task<bool>::FromResult(_isInitialized);
}

// Takes ownership: a sent event is destroyed on return, a queued one lives until it is drained,
// cleared or pushed out by the cap.
void GameStatsWrapper::Send(std::unique_ptr<GameStatsEvent> event, const std::string& name) {
    if (_isInitialized) {
        platform::Log::Info("[ZorvFramework] Sending event " + name + " to GameStats");
        event->Track();
    } else {
        platform::Log::Info("[ZorvFramework] GameStats NOT initialized queuing event... " + name);
        QueuedEvents.Enqueue(std::move(event));
    }
}

void GameStatsWrapper::TrackProgressEvent(ProgressionStatus status, const std::string& progress,
                                          std::optional<int> score, const ParameterMap& extraParams) {
    if (_isEnabled)
        Send(std::make_unique<ProgressEvent>(status, progress, score, extraParams), ToString(status));
}

void GameStatsWrapper::TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                        const ParameterMap& extraParams) {
    if (_isEnabled)
        Send(std::make_unique<DesignEvent>(eventName, eventValue, extraParams), eventName);
}

// Consent given after a refusal lets reports in again but does not start the SDK; if it has not
// started, they queue until Init is called with consent.
void GameStatsWrapper::SetConsent(bool consent) {
    _consent = consent;
    _isEnabled = consent;
    if (!consent)
        QueuedEvents.Clear();
    using Flag = platform::GameStats::Flag;
    auto& sdk = platform::Sdk::GameStats();
    sdk.SetFlag(Flag::SubmitAverageFps, consent);
    sdk.SetFlag(Flag::SubmitCriticalFps, consent);
    sdk.SetFlag(Flag::SubmitErrors, consent);
    platform::Log::Info(std::string("[ZorvFramework] ") + (consent ? "Enabling GameStats." : "Disabling GameStats.") +
                        " Consent:" + platform::FormatBool(consent) + "!");
}
