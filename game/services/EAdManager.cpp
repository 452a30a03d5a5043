/*
 * Forwards the game's ad requests to the framework and narrows its answers: an interstitial's
 * result is passed on as it is, a rewarded video's only on success. Awake must run before callers
 * use instance.
 */
#include "game/services/EAdManager.h"

#include "framework/core/ZorvFramework.h"
#include "platform/engine/Engine.h"

platform::Ref<EAdManager> EAdManager::instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { EAdManager::instance = nullptr; }), true);
}

void EAdManager::Awake() {
    instance = this;
}

void EAdManager::ShowInter(const std::string& _name, std::function<void(bool)> onComplete) {
    ZorvFramework::ShowInterstitial(
        _name,
        [onComplete = std::move(onComplete)](bool shown) {
            if (onComplete)
                onComplete(shown);
        },
        nullptr, true);
}

void EAdManager::ShowRewarded(const std::string& _name, std::function<void(bool)> _oncomplete) {
    ZorvFramework::ShowRewardedVideo(_name, [oncomplete = std::move(_oncomplete)](bool success) {
        // A failed video ends here without a call, so callers must not wait for false.
        if (success && oncomplete)
            oncomplete(true);
    });
}

void EAdManager::ShowBanner() {
    ZorvFramework::ShowBanner();
}

void EAdManager::HideBanner() {
    ZorvFramework::HideBanner();
}
