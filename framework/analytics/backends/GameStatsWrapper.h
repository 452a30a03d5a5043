/*
 * Declares the game-stats wrapper and the event objects that let one queue hold both kinds of
 * report. Each event keeps its own copy of the arguments and sends itself through Track, so a
 * report can wait for the SDK and then go out unchanged. The wrapper's state is static, so the
 * whole program shares one queue and one consent setting.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/analytics/backends/CappedQueue.h"
#include "framework/analytics/backends/ParameterMap.h"
#include "platform/sdk/GameStats.h"
#include "platform/tasks/Task.h"

class ZorvFrameworkSettings;

// The game-analytics SDK. Reports made before it started wait in a queue; consent off drops them.
class GameStatsWrapper {
public:
    using ProgressionStatus = platform::GameStats::ProgressionStatus;

    class GameStatsEvent {
    public:
        // Virtual because events are deleted through a unique_ptr to this base.
        virtual ~GameStatsEvent() = default;
        virtual void Track() const = 0;
    };
    class ProgressEvent : public GameStatsEvent {
    public:
        ProgressEvent(ProgressionStatus s, std::string p, std::optional<int> sc, ParameterMap f)
            : status(s), progress(std::move(p)), score(sc), customFields(std::move(f)) {}
        void Track() const override;
        ProgressionStatus status;
        std::string progress;
        // Empty means that the report has no score, which is not the same as a score of 0.
        std::optional<int> score;
        ParameterMap customFields;
    };
    class DesignEvent : public GameStatsEvent {
    public:
        DesignEvent(std::string n, std::optional<float> v, ParameterMap f)
            : eventName(std::move(n)), eventValue(v), customFields(std::move(f)) {}
        void Track() const override;
        std::string eventName;
        std::optional<float> eventValue;
        ParameterMap customFields;
    };

    // Within the wrapper only the shutdown reset turns this back to false; withdrawn consent
    // clears _isEnabled instead.
    static bool _isInitialized;
    static bool _isEnabled;
    static bool _consent;
    static bool _isAdvertiserTrackingEnabled;
    static CappedQueue<std::unique_ptr<GameStatsEvent>> QueuedEvents;

    // Before consent and start: the SDK's keys for this platform and its reporting flags.
    static void PrepareGameStats(const ZorvFrameworkSettings& settings);
    static platform::Task<bool> Init(bool consent, bool isAdvertiserTrackingEnabled);
    static void TrackProgressEvent(ProgressionStatus status, const std::string& progress, std::optional<int> score,
                                   const ParameterMap& extraParams);
    static void TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                 const ParameterMap& extraParams);
    static void SetConsent(bool consent);

private:
    static void Send(std::unique_ptr<GameStatsEvent> event, const std::string& name);
};

std::string ToString(GameStatsWrapper::ProgressionStatus status);
