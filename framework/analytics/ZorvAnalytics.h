#pragma once

#include <any>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "framework/common/FrameworkTypes.h"
#include "platform/di/DiContainer.h"

class ZorvFrameworkSettings;

using ParameterMap = std::map<std::string, std::any>;

// The one analytics entry of the framework: every report of the system passes through it.
class ZorvAnalytics : public platform::Tickable, public platform::Injectable {
public:
    static inline const std::string Tag = "ZorvFramework.ZorvAnalytics";

    void Construct(platform::DiContainer& container) override;
    void Tick() override;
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
    virtual void OnApplicationPaused(bool paused);
    virtual void SetABDetails(const std::string& key, const std::string& value);
    virtual void ABTestFinish(const std::string& key, const std::string& value);

    void InitMMP();
    std::string GetAttributionId();

protected:
    std::shared_ptr<ZorvFrameworkSettings> _zorvFrameworkSettings;
};
