#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// The ad mediation SDK of the simulated phone, driven by Sdk::Script().ads. Loads answer after the latency and
// fill at the fill rate (a seeded generator of its own, so ads never disturb the game's random numbers); each
// show plays the next scripted outcome. Offline, loads fail. An interstitial or rewarded video on screen owns the
// touch screen (Input::SetScreenTaken) from its displayed callback to its hidden one.
class SimulatedAdMediation : public AdMediation {
public:
    enum class ShowOutcome {
        Normal,            // displayed, (rewarded,) hidden
        Clicked,           // as normal, with a click while on screen
        DisplayFailed,     // display failed, nothing else
        Silence,           // no callback at all
        DisplayedLate,     // displayed only after lateDelay
        HiddenTwice,       // the hidden callback comes twice
        RewardAfterHidden, // rewarded videos: the reward comes after the hidden callback
        NoReward           // rewarded videos: hidden without a reward
    };

    struct Script {
        Answer start;
        ConsentDialogState consentDialog = ConsentDialogState::DoesNotApply;
        double fillRate = 1;
        double latency = 0.5;
        ErrorInfo noFill{204, "No fill"};
        double displayDelay = 0;
        double duration = 1;
        double lateDelay = 5;
        double revenue = 0.01;
        std::string network = "SimNetwork";
        double bannerRefresh = 30;
        // One outcome per show, in order; the last one repeats.
        std::vector<ShowOutcome> interstitialShows{ShowOutcome::Normal};
        std::vector<ShowOutcome> rewardedShows{ShowOutcome::Normal};
    };

    static constexpr int kNotInitialized = -1;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kNotReady = -24;
    static constexpr int kDisplayFailed = -23;

    SimulatedAdMediation();

    void SetSdkKey(const std::string& key) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool consent) override;
    void Initialize() override;
    bool IsInitialized() const override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) override;
    float GetAdaptiveBannerHeight(float width) const override;
    float GetScreenDensity() const override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    // An interstitial or rewarded video is on screen: displayed and not yet hidden.
    bool FullscreenOnScreen() const { return onScreen_[0] || onScreen_[1]; }

    void LoadRewarded(const std::string& adUnitId) override;
    bool IsRewardedReady(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement) override;

private:
    enum class Format { Interstitial, Rewarded };
    enum class Callback { NotReady, DisplayFailed, Displayed, RevenuePaid, Clicked, ReceivedReward, Hidden };
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct Banner {
        long creation = 0; // tells a re-created banner from the one a pending answer was for
        long refresh = 0;  // tells the current refresh chain from stopped ones
        bool autoRefresh = true;
        bool loading = false;
        bool shown = false;
    };

    void Load(Format format, const std::string& id);
    void FinishLoad(Format format, const std::string& id);
    bool Ready(Format format, const std::string& id) const;
    void Show(Format format, const std::string& id, const std::string& placement);
    void Step(Format format, double delay, Callback callback, const AdInfo& info);
    ShowOutcome NextOutcome(Format format);
    // Why a load made now cannot fill, if it cannot.
    bool LoadFails(ErrorInfo& error);
    void LoadBanner(const std::string& id);
    void FinishBannerLoad(const std::string& id, long creation);
    void ScheduleRefresh(const std::string& id);
    Banner* FindBanner(const std::string& id);
    AdInfo Info(const char* format, const std::string& id, const std::string& placement) const;
    FullscreenEvents& Events(Format format);
    std::map<std::string, Unit>& Units(Format format) {
        return format == Format::Rewarded ? rewardeds_ : interstitials_;
    }

    Mailbox mail_;
    std::mt19937 fill_{1};
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewardeds_;
    std::map<std::string, Banner> banners_;
    std::size_t interstitialShows_ = 0;
    std::size_t rewardedShows_ = 0;
    long creations_ = 0;
    bool onScreen_[2] = {false, false};
};

} // namespace platform
