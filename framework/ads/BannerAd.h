#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

class ZorvAnalytics;

// The banner unit: its shown and loaded state and its events; the mediation subclass talks to the SDK.
class BannerAd {
public:
    static inline const std::string TAG = "BannerAd";

    BannerAd(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit)
        : AdUnit(std::move(adUnit)), _zorvAnalytics(std::move(zorvAnalytics)) {}
    BannerAd(const BannerAd&) = delete;
    BannerAd& operator=(const BannerAd&) = delete;
    virtual ~BannerAd() = default;

    platform::Event<float> OnAdShown; // loaded, with the height in pixels
    platform::Event<> OnAdClicked;
    platform::Event<> OnAdFailed;
    std::string AdUnit;
    bool IsShowing = false;
    bool IsLoaded = false;

    virtual std::string Mediation() const = 0;
    virtual void InitializeAd() = 0;
    virtual void Show();
    virtual void Hide();
    virtual void StopAutoRefresh() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void Destroy();

protected:
    virtual void UnregisterEvents();
    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);
    void OnAdClickedCallback();
    void Log(const std::string& message) const;

    std::shared_ptr<ZorvAnalytics> _zorvAnalytics;
};
