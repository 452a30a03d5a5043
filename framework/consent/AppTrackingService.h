#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/consent/IAppTrackingService.h"
#include "framework/consent/NativePopupConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/events/Event.h"
#include "platform/prefs/StoredInt.h"

class ZorvFrameworkSettings;

// Asks for the platform's tracking permission through the bridge object and keeps an answer other than
// NotDetermined. A platform that never answers ends the wait after AnswerTimeLimit with NotDetermined.
class AppTrackingService : public IAppTrackingService, public platform::Injectable {
public:
    static inline const std::string ActivationKey = "didShownAppTracking";
    static inline const std::string ActivatedResult = "ZorvGames.Framework.AppTrackingResult";
    // 1 once an answer was stored; any other number counts as never asked.
    static inline const platform::StoredInt StoredActivation{ActivationKey, 0, 0, 1, 0};
    // The stored answer; a number no answer has counts as not determined.
    static inline const platform::StoredInt StoredResult{ActivatedResult, 0, 0, 3, 0};
    static constexpr double AnswerTimeLimit = 60; // seconds of unscaled game time

    ~AppTrackingService() override;
    void Construct(platform::DiContainer& container) override;

    int DidShowAppTracking() const override { return didShowAppTracking_; }
    AppTrackingResult trackingResult() const override;
    platform::Task<AppTrackingResult> Init() override;
    platform::Task<AppTrackingResult> Show();
    void OnNativeAppTrackingPopupComplete(AppTrackingResult result);

    std::optional<NativePopupConfig> _config;
    std::shared_ptr<ZorvFrameworkSettings> _zorvFrameworkSettings;

private:
    void StopListening();
    int didShowAppTracking_ = 0;
    std::optional<platform::CompletionSource<AppTrackingResult>> completionSource;
    platform::EventHandle listener_ = 0;
    bool listening_ = false;
};
