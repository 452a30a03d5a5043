/*
 * Returns the stored tracking answer if there is one, and otherwise creates the native bridge and
 * waits on a completion source. Either the bridge's event or a timer completes that source, and
 * the first one wins.
 */
#include "framework/consent/AppTrackingService.h"

#include "framework/consent/AppTrackingPopupFactory.h"
#include "framework/consent/iOSAppTrackingPopup.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Time.h"
#include "platform/tasks/TaskScheduler.h"

AppTrackingService::~AppTrackingService() {
    StopListening();
}

void AppTrackingService::Construct(platform::DiContainer& container) {
    _zorvFrameworkSettings = container.TryResolve<ZorvFrameworkSettings>();
}

AppTrackingResult AppTrackingService::trackingResult() const {
    return AppTrackingResultOf(StoredResult.Read());
}

platform::Task<AppTrackingResult> AppTrackingService::Init() {
    didShowAppTracking_ = StoredActivation.Read();
    if (didShowAppTracking_ == 1)
        co_return trackingResult();
    auto shown = Show();
    co_return co_await shown;
}

platform::Task<AppTrackingResult> AppTrackingService::Show() {
    StopListening();
    completionSource.emplace();
    // The timer below captures this copy instead of the service, so it can fire after the service
    // is gone.
    auto source = *completionSource;
    listener_ = iOSAppTrackingPopup::OnAppTrackingCompleted.Add(
        [this](AppTrackingResult result) { OnNativeAppTrackingPopupComplete(result); });
    listening_ = true;
    // Must follow the listener's registration: creating the bridge asks at once, and an early
    // answer would otherwise go unheard.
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
    // NotDetermined leaves both stored numbers untouched, so the next Init asks again; a Denied
    // answer stores 1 and 2, and later runs return it without asking.
    if (result != AppTrackingResult::NotDetermined) {
        StoredActivation.Write(1);
        StoredResult.Write(static_cast<int>(result));
    }
    if (completionSource)
        completionSource->TrySetResult(result);
}

void AppTrackingService::StopListening() {
    if (listening_)
        iOSAppTrackingPopup::OnAppTrackingCompleted.Remove(listener_);
    listening_ = false;
}
