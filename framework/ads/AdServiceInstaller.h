#pragma once

#include "framework/ads/SummitSdkBanner.h"
#include "framework/ads/SummitSdkInterstitial.h"
#include "framework/ads/SummitSdkRewarded.h"
#include "framework/ads/mediation/SummitSdkHandler.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Log.h"
#include "platform/di/Installer.h"

// Binds the ad-unit identifiers, the three units and the ad service over the mediation SDK; installed into the
// live container by the start-up sequence. It is the one place that names the mediation classes (the mediation
// folder builds on this one), so it lives in this header.
class AdServiceInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        auto settings = container.Resolve<ZorvFrameworkSettings>();
        const std::string assembly = "Summit";
        platform::Log::Info("mediationType" + assembly);
        AdUnitDetails units = settings->summitSdkAdUnits;
        container.BindInstance(std::make_shared<AdUnitDetails>(units));
        container.Bind<BannerAd>()
            .FromMethod([units](platform::DiContainer& c) -> std::shared_ptr<BannerAd> {
                return std::make_shared<SummitSdkBanner>(c.Resolve<ZorvAnalytics>(), units.BannerAdUnit.Value());
            })
            .AsSingle();
        container.Bind<ZorvInterstitialAd>()
            .FromMethod([units](platform::DiContainer& c) -> std::shared_ptr<ZorvInterstitialAd> {
                return std::make_shared<SummitSdkInterstitial>(
                    c.Resolve<ZorvAnalytics>(), units.InterstitialAdUnit.Value(), true, c.Resolve<ExpBackoff>());
            })
            .AsSingle();
        container.Bind<RewardedVideoAd>()
            .FromMethod([units](platform::DiContainer& c) -> std::shared_ptr<RewardedVideoAd> {
                auto id = units.RewardedVideoAdUnit.Value();
                return std::make_shared<SummitSdkRewarded>(c.Resolve<ZorvAnalytics>(), id, id, true,
                                                           c.Resolve<ExpBackoff>());
            })
            .AsSingle();
        container.Bind<AdService>()
            .FromMethod([units](platform::DiContainer& c) -> std::shared_ptr<AdService> {
                return std::make_shared<SummitSdkHandler>(
                    c.Resolve<ZorvFrameworkSettings>(), c.Resolve<ZorvAnalytics>(), c.TryResolve<RatingService>(),
                    units, c.Resolve<BannerAd>(), c.Resolve<ZorvInterstitialAd>(), c.Resolve<RewardedVideoAd>());
            })
            .AsSingle();
    }
};
