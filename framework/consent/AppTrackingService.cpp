/*
 * Gets the tracking permission and keeps the answer in the player prefs. Init returns the stored
 * result when the activation flag is 1; otherwise Show listens for the bridge's event, creates the
 * bridge and waits. The event and a timer both complete the same source, and the first to do so
 * decides the result.
 */
#include "framework/consent/AppTrackingService.h"

#include "framework/consent/AppTrackingPopupFactory.h"
#include "framework/consent/iOSAppTrackingPopup.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"

// The listener holds a bare this, so it must be removed before the object goes.
AppTrackingService::~AppTrackingService() {
    StopListening();
}

void AppTrackingService::Construct(platform::DiContainer& container) {
    _zorvFrameworkSettings = container.TryResolve<ZorvFrameworkSettings>();
}

AppTrackingResult AppTrackingService::trackingResult() const {
    return AppTrackingResultOf(platform::PlayerPrefs::GetInt(ActivatedResult, 0));
}

platform::Task<AppTrackingResult> AppTrackingService::Init() {
    didShowAppTracking_ = platform::PlayerPrefs::GetInt(ActivationKey, 0);
    if (didShowAppTracking_ == 1)
        co_return trackingResult();
    auto shown = Show();
    co_return co_await shown;
}

platform::Task<AppTrackingResult> AppTrackingService::Show() {
    StopListening();
    completionSource.emplace();
    // The timer keeps this copy, so one left from an earlier call ends its own wait and not a
    // newer one.
    auto source = *completionSource;
    // Registered before the bridge exists, or an answer given during its creation would be missed.
    listener_ = iOSAppTrackingPopup::OnAppTrackingCompleted.Add(
        [this](AppTrackingResult result) { OnNativeAppTrackingPopupComplete(result); });
    listening_ = true;
    AppTrackingPopupFactory().Initialize();
    // Nothing may ever answer (a platform without the dialog): the wait ends as not determined.
    platform::TaskScheduler::AddTimer(
        platform::Time::unscaledTime + AnswerTimeLimit, true,
        [source]() mutable { source.TrySetResult(AppTrackingResult::NotDetermined); }, {}, nullptr);
    auto task = source.GetTask();
    co_return co_await task;
}

void AppTrackingService::OnNativeAppTrackingPopupComplete(AppTrackingResult result) {
    StopListening();
    // NotDetermined is not stored, so it does not stop a later Init from asking. A timeout leaves
    // the listener in place, and a late answer is still stored here.
    if (result != AppTrackingResult::NotDetermined) {
        platform::PlayerPrefs::SetInt(ActivationKey, 1);
        platform::PlayerPrefs::SetInt(ActivatedResult, static_cast<int>(result));
    }
    if (completionSource)
        completionSource->TrySetResult(result);
}

void AppTrackingService::StopListening() {
    if (listening_)
        iOSAppTrackingPopup::OnAppTrackingCompleted.Remove(listener_);
    listening_ = false;
}
