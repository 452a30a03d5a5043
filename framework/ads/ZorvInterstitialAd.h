#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/events/Event.h"

class ZorvAnalytics;

// The interstitial unit: loaded state with availability notices, and one show at a time. A show ends exactly
// once, with whether the ad was displayed; the unit then loads the next ad.
class ZorvInterstitialAd {
public:
    static inline const std::string TAG = "InterstitialAd";
    using Completion = std::function<void(bool displayed)>;

    ZorvInterstitialAd(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit, bool autofetch);
    ZorvInterstitialAd(const ZorvInterstitialAd&) = delete;
    ZorvInterstitialAd& operator=(const ZorvInterstitialAd&) = delete;
    virtual ~ZorvInterstitialAd() = default;

    platform::Event<> OnAdClicked;
    platform::Event<bool> OnAvailabilityChanged; // raised only when the loaded state changes
    platform::Event<> OnAdFailed;
    std::string AdUnit;
    bool autoFetch;
    std::string placement;

    bool isLoaded() const { return _isLoaded; }
    void setLoaded(bool value);
    // True from a show until its completion.
    bool IsShowing() const { return static_cast<bool>(completion_); }

    virtual std::string Mediation() const = 0;
    virtual void Fetch();
    virtual bool IsLoaded() const { return _isLoaded; }
    void AutoFetch();
    // Starts a show; while one is running it answers false at once and returns false.
    virtual bool Show(const std::string& placement, Completion onComplete);
    virtual void Destroy();

protected:
    virtual void UnregisterEvents();
    // Ends the current show, if one is running; a later call for the same show does nothing.
    void Complete(bool displayed);
    // Which show is current: a timer of an earlier show must not end a later one.
    long ShowSerial() const { return serial_; }
    void OnAdLoadedCallback();
    void OnAdFailedCallback();
    void OnAdExpiredCallback();
    void OnAdClosedCallback();
    void OnAdClickedCallback();
    void Log(const std::string& message) const;

    std::shared_ptr<ZorvAnalytics> _zorvAnalytics;
    bool shown = false; // the current show was displayed

private:
    bool _isLoaded = false;
    Completion completion_;
    long serial_ = 0;
};
