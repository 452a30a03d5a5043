/*
 * Settles the user's GDPR consent. Init reuses the stored choices when the popup was already
 * answered or GDPR does not apply; otherwise it opens the popup and waits. The wait rests on one
 * completion source, which EndDialog completes whether the popup closed, was destroyed or could
 * not be shown. Consent changes pass through SetConsentState, which stores them and then notifies
 * a callback.
 */
#include "framework/consent/ZorvGDPRService.h"

#include <algorithm>

#include "framework/common/ZorvLog.h"
#include "framework/common/ZorvPopupHandler.h"
#include "framework/common/ZorvPopupOnCloseSignal.h"
#include "framework/consent/PopupGDPR.h"
#include "platform/base/ErrorText.h"
#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/net/WebRequest.h"
#include "platform/tasks/TaskScheduler.h"

namespace {

// Ends with the key's closing quote and colon, so the text after a match starts at the value. A
// body with a space before the colon does not match and counts as applicable.
const std::string kMarker = "is_request_in_eea_or_unknown\":";

// Only 1 reads as true; another stored number counts as false.
bool Stored(const platform::StoredInt& stored) {
    return stored.Read() == 1;
}
void Store(const platform::StoredInt& stored, bool value) {
    stored.Write(value ? 1 : 0);
}

} // namespace

std::string ZorvGDPRService::GdprConsent::ToString() const {
    using platform::FormatBool;
    return "Applicable: " + FormatBool(IsGdprApplicable) + ", Shown: " + FormatBool(IsGdprShown) +
           ", Ads: " + FormatBool(IsAdsConsentGiven) + ", Analytics: " + FormatBool(IsAnalyticsConsentGiven);
}

ZorvGDPRService::~ZorvGDPRService() {
    // The subscribed handler captures this, so it must not outlive the service.
    if (listening_ && _signalBus)
        _signalBus->Unsubscribe<ZorvPopupOnCloseSignal>(closeSubscription_);
}

void ZorvGDPRService::Construct(platform::DiContainer& container) {
    _signalBus = container.TryResolve<platform::SignalBus>();
    _popupHandler = container.TryResolve<ZorvPopupHandler>();
}

bool ZorvGDPRService::IsGdprShown() {
    return Stored(StoredShown);
}
void ZorvGDPRService::SetIsGdprShown(bool value) {
    Store(StoredShown, value);
}
bool ZorvGDPRService::IsAdsConsentGiven() {
    return Stored(StoredAdsConsent);
}
void ZorvGDPRService::SetIsAdsConsentGiven(bool value) {
    Store(StoredAdsConsent, value);
}
bool ZorvGDPRService::IsAnalyticsConsentGiven() {
    return Stored(StoredAnalyticsConsent);
}
void ZorvGDPRService::SetIsAnalyticsConsentGiven(bool value) {
    Store(StoredAnalyticsConsent, value);
}

platform::Task<> ZorvGDPRService::Init(ConsentCallback onConsentGiven, ConsentCallback onConsentUpdated) {
    // Kept before the branches below, since SetConsentState reports through them on each path.
    _onConsentGiven = std::move(onConsentGiven);
    _onConsentUpdated = std::move(onConsentUpdated);
    if (IsGdprShown()) {
        SetConsentState(IsAdsConsentGiven(), IsAnalyticsConsentGiven());
        DebugLog("User was applicable for GDPR & already shown Consent Popup.");
        co_return;
    }
    if (!IsGdprApplicable()) {
        // Rewrites the stored choices unchanged, mainly so that the callback still runs. The shown
        // flag stays unset, so a later Init checks applicability again.
        SetConsentState(IsAdsConsentGiven(), IsAnalyticsConsentGiven());
        DebugLog("User is not Applicable for GDPR.");
        co_return;
    }
    DebugLog("User is applicable for GDPR. Need to get consent. Showing Consent Popup.");
    auto dialog = ShowConsentDialog();
    co_await dialog;
}

// Only an explicit false means not applicable. For {"is_request_in_eea_or_unknown": false} the
// text after the marker is " false}", which trims to "false}" and gives false. A missing marker,
// or a body that ends right after it, gives true.
bool ZorvGDPRService::ApplicabilityOf(const std::string& body) {
    const auto at = body.find(kMarker);
    if (at == std::string::npos || at + kMarker.size() >= body.size())
        return true;
    auto rest = body.substr(at + kMarker.size());
    rest.erase(rest.begin(), std::find_if(rest.begin(), rest.end(), [](unsigned char c) { return !std::isspace(c); }));
    return !rest.starts_with("false");
}

platform::Task<> ZorvGDPRService::SendGdprRequest() {
    std::exception_ptr error;
    try {
        auto request = platform::WebRequest::Get(EU_QUERY_URL());
        auto sent = request.SendWebRequest();
        auto limited = platform::WithTimeout(sent, RequestTimeLimit);
        const auto result = co_await limited;
        if (result.result != platform::WebResultKind::Success) {
            platform::Log::Info("[ZorvFramework] GDPR request response: " + result.error);
            _isGdprApplicable = true;
            co_return;
        }
        const auto& body = result.downloadHandler.text;
        platform::Log::Info("[ZorvFramework] GDPR request response: " + body);
        _isGdprApplicable = ApplicabilityOf(body);
    } catch (...) {
        error = std::current_exception();
    }
    // A request that throws is treated like an unsuccessful result: GDPR is taken to apply, so the
    // user is asked.
    if (error) {
        platform::Log::Info("[ZorvFramework] GDPR request exception: " + platform::ErrorText(error));
        _isGdprApplicable = true;
    }
}

platform::Task<> ZorvGDPRService::ShowConsentDialog() {
    // A call made while a dialog is open shares its task, so no second popup or subscription is
    // created.
    if (dialog_ && !dialog_->IsCompleted())
        return dialog_->GetTask();
    dialog_.emplace();
    auto task = dialog_->GetTask();
    if (!_popupHandler || !_signalBus) {
        platform::Log::Error("[ZorvFramework] The consent popup cannot be shown: no popup handler.");
        EndDialog();
        return task;
    }
    // Subscribed before the popup is shown, so that even an immediate close is heard.
    closeSubscription_ =
        _signalBus->Subscribe<ZorvPopupOnCloseSignal>([this](const ZorvPopupOnCloseSignal& s) { OnPopupClosed(s); });
    listening_ = true;
    _popupHandler->Show<PopupGDPR>(0);
    // Show returns nothing, so this search is how a popup that was not created gets noticed;
    // without it the caller would wait forever.
    auto popup = _popupHandler->Find<PopupGDPR>();
    if (!popup) {
        // The popup handler has logged the missing template.
        EndDialog();
        return task;
    }
    WatchPopup(popup);
    return task;
}

void ZorvGDPRService::WatchPopup(platform::Ref<ZorvPopup> popup) {
    // A popup destroyed without closing (its scene unloaded) ends the wait too.
    auto source = *dialog_;
    // Expires with the service, so the delayed callback can tell whether this still exists before
    // using it.
    std::weak_ptr<int> alive = alive_;
    // Also stops once the source is completed, so a normal close ends the watch. The captured
    // source belongs to this dialog, so a later one is not ended by mistake.
    platform::TaskScheduler::AddCondition([popup, source] { return !popup || source.IsCompleted(); },
                                          [this, alive, source] {
                                              if (!alive.expired() && !source.IsCompleted())
                                                  EndDialog();
                                          });
}

void ZorvGDPRService::OnPopupClosed(const ZorvPopupOnCloseSignal& signal) {
    auto* popup = signal.ZorvPopup.Get();
    // Other popups fire the same signal and are ignored. A signal whose popup is already gone
    // passes this test, stores no consent and still ends the wait.
    if (popup && typeid(*popup) != typeid(PopupGDPR))
        return;
    if (auto* gdpr = dynamic_cast<PopupGDPR*>(popup)) {
        // Has to come before SetConsentState, which reads the flag back for its report; in the
        // reverse order the callback would see the popup as not shown.
        SetIsGdprShown(true);
        SetConsentState(gdpr->isConsentGiven, gdpr->isConsentGiven);
    }
    EndDialog();
}

// May run more than once for a dialog, or before anything was subscribed: the flag guards the
// unsubscription, and TrySetResult tolerates a completed source.
void ZorvGDPRService::EndDialog() {
    if (listening_ && _signalBus)
        _signalBus->Unsubscribe<ZorvPopupOnCloseSignal>(closeSubscription_);
    listening_ = false;
    if (dialog_)
        dialog_->TrySetResult();
}

void ZorvGDPRService::SetConsentState(bool adsConsent, bool analyticsConsent) {
    SetIsAdsConsentGiven(adsConsent);
    SetIsAnalyticsConsentGiven(analyticsConsent);
    // Built from the values read back from storage, so both consents must be written first.
    const GdprConsent consent{IsGdprApplicable(), IsGdprShown(), IsAdsConsentGiven(), IsAnalyticsConsentGiven()};
    // The first report after Init goes to onConsentGiven, which is then cleared, so later ones go
    // to onConsentUpdated. If Init got no first callback, the update callback receives the first
    // report too.
    if (_onConsentGiven)
        _onConsentGiven(consent);
    else if (_onConsentUpdated)
        _onConsentUpdated(consent);
    _onConsentGiven = nullptr;
}

void ZorvGDPRService::DebugLog(const std::string& message) const {
    ZorvLog::Log(TAG, message);
}
