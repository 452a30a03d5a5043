#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/CustomDuration.h"
#include "framework/analytics/backends/ParameterMap.h"
#include "framework/common/FrameworkTypes.h"
#include "platform/di/DiContainer.h"
#include "platform/events/Event.h"

class ZorvFrameworkSettings;
class DayIndexTracker;

// The one analytics entry of the framework: every report of the system passes through it and fans out to the
// back-ends. Reports never change the caller's parameters; the router's own keys win over the caller's.
class ZorvAnalytics : public platform::Injectable {
public:
    static inline const std::string Tag = "ZorvFramework.ZorvAnalytics";

    // Ticks itself every frame for as long as it lives: the container that builds it goes with the start scene.
    ZorvAnalytics();
    ZorvAnalytics(const ZorvAnalytics&) = delete;
    ZorvAnalytics& operator=(const ZorvAnalytics&) = delete;
    ~ZorvAnalytics() override;

    void Construct(platform::DiContainer& container) override;
    // Advances the open level timers while counting (not paused).
    void Tick();
    virtual void Init(bool consent, bool isAdvertiserTrackingEnabled);
    virtual void SetLevelId(int levelIndex, const std::string& levelId);
    virtual void OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                               const ParameterMap& extraParams);
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                              const ParameterMap& extraParams);
    virtual void TrackCrash(const std::exception& exception);
    virtual void SetCurrentScene(const std::string& scene);
    virtual void TrackEvent(const std::string& eventName, const ParameterMap& parameters);
    virtual void TrackLogProgress(const std::string& progress, int status);
    virtual void TrackEvent(const std::string& eventName);
    virtual void SetUserProperty(const std::string& property, const std::string& value);
    virtual void SetConsent(bool consent);
    virtual void OnApplicationPaused(bool paused);
    virtual void OnSummitImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnitId,
                                           const std::string& adType, const std::string& placement,
                                           const ParameterMap& extras);
    virtual void OnBannerRefresh() {}
    virtual void OnInterstitialShown(const std::string&) {}
    virtual void OnRewardedShown(const std::string& placement, const ParameterMap& extras);
    virtual void OnRewardedComplete(const std::string&) {}
    virtual void SetABDetails(const std::string& key, const std::string& value);
    virtual void ABTestFinish(const std::string& key, const std::string& value);

    void InitMMP();
    std::string GetAttributionId();
    void CheckInternetStatusUserProperty();
    void TrackReachLevelEvents();

protected:
    std::shared_ptr<ZorvFrameworkSettings> _zorvFrameworkSettings;
    std::shared_ptr<DayIndexTracker> _dayIndexTracker;
    std::vector<CustomDuration> _durations;
    bool canCount = false;
    std::string lastInternetStatus;

private:
    platform::EventHandle trackEventHook_ = 0;
    long tickHook_ = 0;
};
