/*
 * Offers tester switches and buttons that act on the static facade. One shared container is built
 * on the first Instance call and released at engine shutdown, so a later call builds a new one.
 * Each option only wraps a ZorvFramework call or flag, so the switches read the live values and
 * keep no copy.
 */
#include "framework/core/ZorvFrameworkDebugOptions.h"

#include "framework/core/ZorvFramework.h"
#include "platform/engine/Engine.h"

using platform::DebugOption;

namespace {
// A function-local static is created on first use, so it does not depend on the order in which
// files initialise their statics.
std::shared_ptr<ZorvFrameworkDebugOptions>& Single() {
    static std::shared_ptr<ZorvFrameworkDebugOptions> instance;
    return instance;
}
const bool resetRegistered = (platform::Engine::OnShutdown([] { Single().reset(); }), true);
} // namespace

std::shared_ptr<ZorvFrameworkDebugOptions> ZorvFrameworkDebugOptions::Instance() {
    if (!Single())
        Single() = std::make_shared<ZorvFrameworkDebugOptions>();
    return Single();
}

ZorvFrameworkDebugOptions::ZorvFrameworkDebugOptions() {
    AddOption(DebugOption::Bool(
        "Ads", "IsRewardedSkipped", [] { return ZorvFramework::IsRewardedSkipped; },
        [](bool v) { ZorvFramework::IsRewardedSkipped = v; }));
    AddOption(DebugOption::Bool(
        "Ads", "IsInterstitialSkipped", [] { return ZorvFramework::IsInterstitialSkipped; },
        [](bool v) { ZorvFramework::IsInterstitialSkipped = v; }));
    AddOption(DebugOption::Action("Ads", "ShowBanner", [] { ZorvFramework::ShowBanner(); }));
    AddOption(DebugOption::Action("Ads", "HideBanner", [] { ZorvFramework::HideBanner(); }));
    // The forced call ignores IsInterstitialSkipped, while ShowRewarded below still obeys
    // IsRewardedSkipped.
    AddOption(DebugOption::Action("Ads", "ShowInterstitial", [] { ZorvFramework::ForceToShowInterstitial(nullptr); }));
    AddOption(DebugOption::Action("Ads", "ShowRewarded", [] { ZorvFramework::ShowRewardedVideo("", nullptr, {}); }));
    AddOption(DebugOption::Action("Ads", "ShowMediationDebugger", [] { ZorvFramework::ShowMediationDebugger(); }));
    AddOption(
        DebugOption::Action("Show InstanceId", "ShowInstanceIdPopup", [] { ZorvFramework::ShowInstanceIdPopup(); }));
}
