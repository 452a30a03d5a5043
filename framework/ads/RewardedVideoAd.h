#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/analytics/backends/ParameterMap.h"
#include "framework/common/ExpBackoff.h"
#include "platform/events/Event.h"

class ZorvAnalytics;

// The rewarded-video unit: loaded state with availability notices, failed loads retried on the back-off, and
// one show at a time that ends exactly once with whether the reward was earned.
class RewardedVideoAd {
public:
    static inline const std::string TAG = "RewardedVideoAd";
    using Completion = std::function<void(bool rewarded)>;

    RewardedVideoAd(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string mediation, std::string adUnit,
                    bool autofetch, std::shared_ptr<ExpBackoff> backoff);
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;
    virtual ~RewardedVideoAd() = default;

    platform::Event<> OnAdFailed;
    platform::Event<bool> OnAvailabilityChanged; // raised only when the loaded state changes
    std::string adUnit;
    std::string mediation;
    bool autofetch;
    bool isFetching = false;
    std::string placement;
    ParameterMap extras;
    bool hasReceivedReward = false;
    double requestedTime = 0;
    double adLoadedTime = 0;

    bool isLoaded() const { return _isLoaded; }
    bool IsShowing() const { return static_cast<bool>(completion_); }

    virtual void Fetch();
    virtual bool IsLoaded() const { return _isLoaded; }
    void AutoFetch();
    // Starts a show of the loaded video; with none loaded (or one on screen) it answers false at once and
    // returns false.
    virtual bool Show(const std::string& placement, const ParameterMap& extras, Completion onComplete);
    virtual void Destroy();

protected:
    virtual void UnregisterEvents();
    void Complete(bool rewarded);
    void OnAdLoadedCallback();
    void OnAdFailedCallback(const std::string& message);
    void OnAdFailedToPlayCallback(const std::string& error);
    void OnAdShownCallback();
    void OnAdReceivedRewardCallback();
    void OnAdClosedCallback();
    void Log(const std::string& message) const;

    std::shared_ptr<ZorvAnalytics> _zorvAnalytics;
    std::shared_ptr<ExpBackoff> backoff;

private:
    void setLoaded(bool value);

    bool _isLoaded = false;
    Completion completion_;
};
