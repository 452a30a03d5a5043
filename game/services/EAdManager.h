#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"

// The game's ad facade. An interstitial request always calls back with whether one was shown; a rewarded
// request calls back only when the video succeeded, so the caller's screen stays as it was otherwise.
class EAdManager : public platform::Behaviour {
public:
    static platform::Ref<EAdManager> instance;

    void Awake() override;

    void ShowInter(const std::string& _name, std::function<void(bool)> onComplete);
    void ShowRewarded(const std::string& _name, std::function<void(bool)> _oncomplete);
    void ShowBanner();
    void HideBanner();
};
