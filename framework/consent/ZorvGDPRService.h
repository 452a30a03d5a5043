#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/engine/Object.h"
#include "platform/events/SignalBus.h"
#include "platform/prefs/StoredInt.h"
#include "platform/tasks/Task.h"

class ZorvPopup;
class ZorvPopupHandler;
struct ZorvPopupOnCloseSignal;

// GDPR consent: the stored flags, the applicability check against the ad vendor's endpoint and the consent
// popup. The first consent report after Init goes to its consent-given callback, every later one to the
// consent-updated callback.
class ZorvGDPRService : public platform::Injectable {
public:
    struct GdprConsent {
        bool IsGdprApplicable = false;
        bool IsGdprShown = false;
        bool IsAdsConsentGiven = false;
        bool IsAnalyticsConsentGiven = false;
        // "Applicable: True, Shown: …, Ads: …, Analytics: …"
        std::string ToString() const;
        bool operator==(const GdprConsent&) const = default;
    };
    using ConsentCallback = std::function<void(const GdprConsent&)>;

    static inline const std::string TAG = "ZorvGDPRService";
    static inline const std::string EU_QUERY_PATH = "/getconfig/pubvendors";
    static inline const std::string GdprShownSaveKey = "Zorv.GDPRConsent.IsShown";
    static inline const std::string GdprAdsConsentSaveKey = "Zorv.GDPRConsent.Ads";
    static inline const std::string GdprAnalyticsConsentSaveKey = "Zorv.GDPRConsent.Analytics";
    // 1 for yes; any other number counts as no, so a damaged store never gives consent.
    static inline const platform::StoredInt StoredShown{GdprShownSaveKey, 0, 0, 1, 0};
    static inline const platform::StoredInt StoredAdsConsent{GdprAdsConsentSaveKey, 0, 0, 1, 0};
    static inline const platform::StoredInt StoredAnalyticsConsent{GdprAnalyticsConsentSaveKey, 0, 0, 1, 0};
    static constexpr double RequestTimeLimit = 3; // seconds of scaled game time

    // The host of the consent-configuration endpoint.
    std::string euQueryHost = "https://consent.adnetwork.example";
    std::string EU_QUERY_URL() const { return euQueryHost + EU_QUERY_PATH; }

    std::optional<bool> _isGdprApplicable;
    ConsentCallback _onConsentGiven;
    ConsentCallback _onConsentUpdated;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ZorvPopupHandler> _popupHandler;

    ~ZorvGDPRService() override;
    void Construct(platform::DiContainer& container) override;

    bool IsGdprApplicable() const { return _isGdprApplicable.value_or(false); }
    static bool IsGdprShown();
    static void SetIsGdprShown(bool value);
    static bool IsAdsConsentGiven();
    static void SetIsAdsConsentGiven(bool value);
    static bool IsAnalyticsConsentGiven();
    static void SetIsAnalyticsConsentGiven(bool value);

    platform::Task<> Init(ConsentCallback onConsentGiven, ConsentCallback onConsentUpdated);
    // A check that fails or passes its time limit counts as applicable: consent is asked rather than assumed.
    platform::Task<> SendGdprRequest();
    // Completes when the consent popup closes (at once without a popup handler or template); a second call
    // while it is open waits for the same popup.
    platform::Task<> ShowConsentDialog();
    void SetConsentState(bool adsConsent, bool analyticsConsent);
    void DebugLog(const std::string& message) const;

    // Whether a response body of the endpoint says the request comes from the EEA (or cannot tell).
    static bool ApplicabilityOf(const std::string& body);

private:
    void OnPopupClosed(const ZorvPopupOnCloseSignal& signal);
    void EndDialog();
    void WatchPopup(platform::Ref<ZorvPopup> popup);

    std::optional<platform::CompletionSource<>> dialog_;
    platform::EventHandle closeSubscription_ = 0;
    bool listening_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
