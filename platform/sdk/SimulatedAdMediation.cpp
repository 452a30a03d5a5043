/*
 * Plays an ad network from a script: public calls are journaled, and events come back later
 * through a mailbox. A load waits out a latency, then fills or fails; a show uses up the ready ad
 * and queues its whole chain of callbacks at once, spaced by delays. Banners live in a map by ad
 * unit id, with stamps that let a late answer notice its banner was replaced. Interstitials and
 * rewarded videos share one path, told apart by Format. Initialization must have been answered
 * before a load can fill or a show can start.
 */
#include "platform/sdk/SimulatedAdMediation.h"

#include <algorithm>

#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.ads";

// Looked up at each use rather than kept, so a script changed during a run counts from the next
// call or answer on.
const SimulatedAdMediation::Script& S() {
    return Sdk::Script().ads;
}

const char* FormatName(bool rewarded) {
    return rewarded ? "Rewarded" : "Interstitial";
}

const char* ConsentName(AdMediation::ConsentDialogState state) {
    switch (state) {
    case AdMediation::ConsentDialogState::Applies:
        return "applies";
    case AdMediation::ConsentDialogState::DoesNotApply:
        return "doesNotApply";
    case AdMediation::ConsentDialogState::Unknown:
        break;
    }
    return "unknown";
}

nlohmann::json Describe(const AdMediation::AdInfo& info) {
    return {{"adUnitId", info.adUnitId},
            {"format", info.format},
            {"network", info.networkName},
            {"placement", info.placement},
            {"revenue", info.revenue}};
}

nlohmann::json Describe(const std::string& id, const AdMediation::ErrorInfo& error) {
    return {{"adUnitId", id}, {"code", error.code}, {"message", error.message}};
}

} // namespace

SimulatedAdMediation::SimulatedAdMediation() : mail_(kSource) {}

void SimulatedAdMediation::SetSdkKey(const std::string& key) {
    Journal::Record(kSource, "SetSdkKey", {{"key", key}});
}

void SimulatedAdMediation::SetDoNotSell(bool doNotSell) {
    Journal::Record(kSource, "SetDoNotSell", {{"doNotSell", doNotSell}});
}

void SimulatedAdMediation::SetHasUserConsent(bool consent) {
    Journal::Record(kSource, "SetHasUserConsent", {{"consent", consent}});
}

void SimulatedAdMediation::Initialize() {
    Journal::Record(kSource, "Initialize");
    // Nothing here resets the flag, so a second call is journaled but starts nothing, even when
    // the script answered the first with Never or Error. No error handler is passed below, so an
    // Error start stays silent as well.
    if (initializing_)
        return;
    initializing_ = true;
    mail_.Reply(S().start, "OnSdkInitialized", [this] {
        // Set before the event, so handlers already see IsInitialized() answer true. The consent
        // state is read when the answer arrives, not when Initialize was called.
        initialized_ = true;
        Configuration configuration{S().consentDialog};
        Journal::Record(kSource, "OnSdkInitialized", {{"consentDialogState", ConsentName(S().consentDialog)}});
        OnSdkInitialized.Invoke(configuration);
    });
}

bool SimulatedAdMediation::IsInitialized() const {
    Journal::Record(kSource, "IsInitialized");
    return initialized_;
}

void SimulatedAdMediation::ShowMediationDebugger() {
    Journal::Record(kSource, "ShowMediationDebugger");
}

// Decides a load at the moment it finishes, not when it was asked for: a load requested before
// initialization has ended can still fill if it has ended by then. `error` is written only when
// the result is true.
bool SimulatedAdMediation::LoadFails(ErrorInfo& error) {
    if (!initialized_) {
        error = {kNotInitialized, "The SDK is not initialized"};
        return true;
    }
    if (Application::internetReachability == NetworkReachability::NotReachable) {
        error = {kNoNetwork, "No network connection"};
        return true;
    }
    // The draw lies in [0, 1), so a fillRate of 1 always fills and 0 never does; at 0.25 a draw of
    // 0.3 is a no-fill. It comes last, so loads refused above take no number from fill_ and leave
    // its sequence unchanged.
    if (std::uniform_real_distribution<double>(0, 1)(fill_) >= S().fillRate) {
        error = S().noFill;
        return true;
    }
    return false;
}

AdMediation::AdInfo SimulatedAdMediation::Info(const char* format, const std::string& id,
                                               const std::string& placement) const {
    return {id, format, S().network, placement, S().revenue};
}

AdMediation::FullscreenEvents& SimulatedAdMediation::Events(Format format) {
    if (format == Format::Rewarded)
        return rewarded;
    return interstitial;
}

// Banners

SimulatedAdMediation::Banner* SimulatedAdMediation::FindBanner(const std::string& id) {
    auto it = banners_.find(id);
    return it == banners_.end() ? nullptr : &it->second;
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Journal::Record(
        kSource, "CreateBanner",
        {{"adUnitId", adUnitId}, {"position", position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter"}});
    Banner& b = banners_[adUnitId];
    // Creating a banner under an id already in use starts it over. The new creation number makes
    // answers still pending for the old one void: if creation 1 is loading when creation 2
    // replaces it, the answer stamped 1 is dropped in FinishBannerLoad.
    b = Banner{};
    b.creation = ++creations_;
    LoadBanner(adUnitId);
}

void SimulatedAdMediation::LoadBanner(const std::string& id) {
    // at() throws for an unknown id, so callers must have made or found the banner just before;
    // ScheduleRefresh relies on the same.
    Banner& b = banners_.at(id);
    if (b.loading)
        return;
    b.loading = true;
    mail_.Send(S().latency, "OnBannerLoaded", [this, id, creation = b.creation] { FinishBannerLoad(id, creation); });
}

void SimulatedAdMediation::FinishBannerLoad(const std::string& id, long creation) {
    Banner* b = FindBanner(id);
    if (!b || b->creation != creation)
        return;
    // Cleared before the events, so a handler that starts auto refresh finds no load under way.
    b->loading = false;
    ErrorInfo error;
    if (LoadFails(error)) {
        Journal::Record(kSource, "OnBannerLoadFailed", Describe(id, error));
        banner.OnLoadFailed.Invoke(id, error);
    } else {
        AdInfo info = Info("BANNER", id, "");
        Journal::Record(kSource, "OnBannerLoaded", Describe(info));
        banner.OnLoaded.Invoke(id, info);
        // The handler may have destroyed or recreated the banner, which leaves the old pointer
        // unusable, so it is looked up and its stamp compared again. Revenue is paid per load and
        // only while shown: a banner shown after its load has finished earns nothing until the
        // next one.
        b = FindBanner(id);
        if (b && b->creation == creation && b->shown) {
            Journal::Record(kSource, "OnBannerRevenuePaid", Describe(info));
            banner.OnRevenuePaid.Invoke(id, info);
        }
    }
    // Failed loads come through here too, so a no-fill does not end the refresh cycle.
    b = FindBanner(id);
    if (b && b->creation == creation && b->autoRefresh)
        ScheduleRefresh(id);
}

void SimulatedAdMediation::ScheduleRefresh(const std::string& id) {
    Banner& b = banners_.at(id);
    // The timer cannot be cancelled, so it carries both stamps and checks them when it fires.
    // Start, stop and start again take refresh from 0 to 3; the first timer, stamped 1, then does
    // nothing although autoRefresh is true again.
    mail_.Send(S().bannerRefresh, "BannerRefresh", [this, id, creation = b.creation, refresh = b.refresh] {
        Banner* now = FindBanner(id);
        if (now && now->creation == creation && now->refresh == refresh && now->autoRefresh)
            LoadBanner(id);
    });
}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
    Journal::Record(kSource, "ShowBanner", {{"adUnitId", adUnitId}});
    if (Banner* b = FindBanner(adUnitId))
        b->shown = true;
}

void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
    Journal::Record(kSource, "HideBanner", {{"adUnitId", adUnitId}});
    if (Banner* b = FindBanner(adUnitId))
        b->shown = false;
}

void SimulatedAdMediation::DestroyBanner(const std::string& adUnitId) {
    Journal::Record(kSource, "DestroyBanner", {{"adUnitId", adUnitId}});
    // Erasing is enough to silence pending loads and refreshes: they look the banner up by id and
    // find nothing, or a later creation with another number.
    banners_.erase(adUnitId);
}

void SimulatedAdMediation::StartBannerAutoRefresh(const std::string& adUnitId) {
    Journal::Record(kSource, "StartBannerAutoRefresh", {{"adUnitId", adUnitId}});
    Banner* b = FindBanner(adUnitId);
    if (!b || b->autoRefresh)
        return;
    b->autoRefresh = true;
    ++b->refresh;
    // While a load is under way, FinishBannerLoad schedules the next refresh once it ends, so none
    // is scheduled here.
    if (!b->loading)
        ScheduleRefresh(adUnitId);
}

void SimulatedAdMediation::StopBannerAutoRefresh(const std::string& adUnitId) {
    Journal::Record(kSource, "StopBannerAutoRefresh", {{"adUnitId", adUnitId}});
    if (Banner* b = FindBanner(adUnitId)) {
        b->autoRefresh = false;
        ++b->refresh;
    }
}

void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, const Color& color) {
    Journal::Record(kSource, "SetBannerBackgroundColor",
                    {{"adUnitId", adUnitId}, {"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

float SimulatedAdMediation::GetAdaptiveBannerHeight(float width) const {
    Journal::Record(kSource, "GetAdaptiveBannerHeight", {{"width", width}});
    // A negative width stands for the full screen, converted from pixels to points at 160 dpi per
    // point: 1600 pixels at 320 dpi are 800 points and give 90, while 1080 pixels are 540 points
    // and give 50.
    float points = width < 0 ? static_cast<float>(Screen::width) / (Screen::dpi / 160.f) : width;
    return points >= 728 ? 90.f : 50.f;
}

float SimulatedAdMediation::GetScreenDensity() const {
    Journal::Record(kSource, "GetScreenDensity");
    return Screen::dpi / 160.f;
}

// Interstitials and rewarded videos

void SimulatedAdMediation::LoadInterstitial(const std::string& adUnitId) {
    Journal::Record(kSource, "LoadInterstitial", {{"adUnitId", adUnitId}});
    Load(Format::Interstitial, adUnitId);
}

bool SimulatedAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
    Journal::Record(kSource, "IsInterstitialReady", {{"adUnitId", adUnitId}});
    return Ready(Format::Interstitial, adUnitId);
}

void SimulatedAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Journal::Record(kSource, "ShowInterstitial", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(Format::Interstitial, adUnitId, placement);
}

void SimulatedAdMediation::LoadRewarded(const std::string& adUnitId) {
    Journal::Record(kSource, "LoadRewarded", {{"adUnitId", adUnitId}});
    Load(Format::Rewarded, adUnitId);
}

bool SimulatedAdMediation::IsRewardedReady(const std::string& adUnitId) const {
    Journal::Record(kSource, "IsRewardedReady", {{"adUnitId", adUnitId}});
    return Ready(Format::Rewarded, adUnitId);
}

void SimulatedAdMediation::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
    Journal::Record(kSource, "ShowRewarded", {{"adUnitId", adUnitId}, {"placement", placement}});
    Show(Format::Rewarded, adUnitId, placement);
}

bool SimulatedAdMediation::Ready(Format format, const std::string& id) const {
    const auto& units = format == Format::Rewarded ? rewardeds_ : interstitials_;
    auto it = units.find(id);
    // Uses find rather than operator[], so asking about an id that was never loaded adds no entry
    // and answers false.
    return it != units.end() && it->second.ready;
}

// A load already under way answers once; a load of a ready ad answers loaded again.
void SimulatedAdMediation::Load(Format format, const std::string& id) {
    Unit& unit = Units(format)[id];
    if (unit.loading)
        return;
    unit.loading = true;
    mail_.Send(S().latency, std::string("On") + FormatName(format == Format::Rewarded) + "Loaded",
               [this, format, id] { FinishLoad(format, id); });
}

void SimulatedAdMediation::FinishLoad(Format format, const std::string& id) {
    Unit& unit = Units(format)[id];
    // Cleared before the events, so a handler can ask for the next load from inside them, such as
    // a retry after a failure.
    unit.loading = false;
    const std::string prefix = std::string("On") + FormatName(format == Format::Rewarded);
    ErrorInfo error;
    // An ad that is already ready skips the checks, so reloading it reports loaded even when
    // offline and takes no draw from fill_.
    if (!unit.ready && LoadFails(error)) {
        Journal::Record(kSource, prefix + "LoadFailed", Describe(id, error));
        Events(format).OnLoadFailed.Invoke(id, error);
        return;
    }
    unit.ready = true;
    AdInfo info = Info(format == Format::Rewarded ? "REWARDED" : "INTERSTITIAL", id, "");
    Journal::Record(kSource, prefix + "Loaded", Describe(info));
    Events(format).OnLoaded.Invoke(id, info);
}

// Picks the scripted outcome by how many shows of this format came before, counted across all ad
// units. The last entry repeats: with a list of two, shows 1, 2 and 3 get entries 0, 1 and 1.
SimulatedAdMediation::ShowOutcome SimulatedAdMediation::NextOutcome(Format format) {
    const auto& list = format == Format::Rewarded ? S().rewardedShows : S().interstitialShows;
    std::size_t& count = format == Format::Rewarded ? rewardedShows_ : interstitialShows_;
    std::size_t index = count++;
    if (list.empty())
        return ShowOutcome::Normal;
    return list[std::min(index, list.size() - 1)];
}

void SimulatedAdMediation::Show(Format format, const std::string& id, const std::string& placement) {
    const bool isRewarded = format == Format::Rewarded;
    AdInfo info = Info(isRewarded ? "REWARDED" : "INTERSTITIAL", id, placement);
    Unit& unit = Units(format)[id];
    // A refused show is answered at the next pump and does not advance the outcome list, since
    // NextOutcome is called only further down.
    if (!initialized_ || !unit.ready) {
        Step(format, 0, Callback::NotReady, info);
        return;
    }
    // The ad is used up whatever the outcome, including Silence and DisplayFailed, so another load
    // is needed before the next show.
    unit.ready = false;
    const ShowOutcome outcome = NextOutcome(format);
    // With a displayDelay of 1 and a duration of 4, the ad is displayed at 1, clicked at 3 if
    // scripted so, and hidden at 5.
    const double shown = outcome == ShowOutcome::DisplayedLate ? S().lateDelay : S().displayDelay;
    const double closed = shown + S().duration;
    if (outcome == ShowOutcome::Silence)
        return;
    if (outcome == ShowOutcome::DisplayFailed) {
        Step(format, shown, Callback::DisplayFailed, info);
        return;
    }
    Step(format, shown, Callback::Displayed, info);
    Step(format, shown, Callback::RevenuePaid, info);
    if (outcome == ShowOutcome::Clicked)
        Step(format, shown + S().duration / 2, Callback::Clicked, info);
    // Reward and Hidden are sent with the same delay, and the mailbox keeps the order of sending
    // for the same moment. The order of these Step calls therefore decides whether the reward
    // arrives before or after Hidden.
    const bool rewards = isRewarded && outcome != ShowOutcome::NoReward;
    if (rewards && outcome != ShowOutcome::RewardAfterHidden)
        Step(format, closed, Callback::ReceivedReward, info);
    Step(format, closed, Callback::Hidden, info);
    if (outcome == ShowOutcome::HiddenTwice)
        Step(format, closed, Callback::Hidden, info);
    if (rewards && outcome == ShowOutcome::RewardAfterHidden)
        Step(format, closed, Callback::ReceivedReward, info);
}

// One callback of a show, `delay` seconds from now.
void SimulatedAdMediation::Step(Format format, double delay, Callback callback, const AdInfo& info) {
    // Indexed by the callback's number, so the order must follow the Callback enum. The first two
    // names are equal because NotReady and DisplayFailed are both reported through
    // OnDisplayFailed.
    static const char* const names[] = {"DisplayFailed", "DisplayFailed",  "Displayed", "RevenuePaid",
                                        "Clicked",       "ReceivedReward", "Hidden"};
    const std::string name =
        std::string("On") + FormatName(format == Format::Rewarded) + names[static_cast<int>(callback)];
    // `info` is captured by value, so every callback of one show carries the network, revenue and
    // placement from the moment of the call, even if the script changes meanwhile.
    mail_.Send(delay, name, [this, format, callback, name, info] {
        FullscreenEvents& events = Events(format);
        const std::string& id = info.adUnitId;
        if (callback == Callback::NotReady || callback == Callback::DisplayFailed) {
            ErrorInfo error = callback == Callback::NotReady ? ErrorInfo{kNotReady, "The ad is not ready"}
                                                             : ErrorInfo{kDisplayFailed, "The ad failed to display"};
            Journal::Record(kSource, name, Describe(id, error));
            events.OnDisplayFailed.Invoke(id, error, info);
            return;
        }
        Journal::Record(kSource, name, Describe(info));
        // One flag per format: 0 for interstitials, 1 for rewarded videos.
        bool& onScreen = onScreen_[format == Format::Rewarded ? 1 : 0];
        switch (callback) {
        case Callback::Displayed:
            onScreen = true;
            // Input is taken before the handlers run, so they already find the screen occupied.
            Input::SetScreenTaken(true);
            events.OnDisplayed.Invoke(id, info);
            break;
        case Callback::RevenuePaid:
            events.OnRevenuePaid.Invoke(id, info);
            break;
        case Callback::Clicked:
            events.OnClicked.Invoke(id, info);
            break;
        case Callback::ReceivedReward:
            // Goes straight to the rewarded events, as Show queues this callback for that format
            // only.
            rewarded.OnReceivedReward.Invoke(id, Reward{"coins", 1}, info);
            break;
        default:
            // Only Hidden gets here, as the two failure callbacks returned above. The flag is
            // cleared before FullscreenOnScreen() is asked, and a second Hidden from HiddenTwice
            // runs the same steps and raises the event again.
            onScreen = false;
            Input::SetScreenTaken(FullscreenOnScreen());
            events.OnHidden.Invoke(id, info);
            break;
        }
    });
}

} // namespace platform
