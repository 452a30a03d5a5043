#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/events/Event.h"

namespace platform {

// The ad mediation SDK as the framework calls it: start and consent, banners, interstitials and rewarded
// videos. Every callback carries the ad-unit id and arrives on the main loop.
class AdMediation {
public:
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
    enum class BannerPosition { TopCenter, BottomCenter };

    struct Configuration {
        ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    };
    struct AdInfo {
        std::string adUnitId;
        std::string format; // "BANNER", "INTERSTITIAL", "REWARDED"
        std::string networkName;
        std::string placement;
        double revenue = 0; // US dollars
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
        std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
    };
    struct Reward {
        std::string label;
        int amount = 0;
    };

    using UnitEvent = Event<const std::string&, const AdInfo&>;
    using UnitError = Event<const std::string&, const ErrorInfo&>;

    struct FullscreenEvents {
        UnitEvent OnLoaded;
        UnitError OnLoadFailed;
        UnitEvent OnDisplayed;
        Event<const std::string&, const ErrorInfo&, const AdInfo&> OnDisplayFailed;
        UnitEvent OnHidden;
        UnitEvent OnClicked;
        UnitEvent OnRevenuePaid;
    };
    struct RewardedEvents : FullscreenEvents {
        Event<const std::string&, const Reward&, const AdInfo&> OnReceivedReward;
    };
    struct BannerEvents {
        UnitEvent OnLoaded;
        UnitError OnLoadFailed;
        UnitEvent OnClicked;
        UnitEvent OnRevenuePaid;
    };

    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    // Starts the SDK; OnSdkInitialized answers once it has started.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) = 0;
    // Height in density-independent points of an adaptive banner this wide (-1: the screen's width).
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    // Pixels per density-independent point.
    virtual float GetScreenDensity() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement) = 0;

    Event<const Configuration&> OnSdkInitialized;
    BannerEvents banner;
    BannerEvents mrec; // medium rectangles: only their paid revenue is listened to
    FullscreenEvents interstitial;
    RewardedEvents rewarded;
};

} // namespace platform
