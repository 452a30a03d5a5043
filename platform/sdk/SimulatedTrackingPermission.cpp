/*
 * Journals the authorization request and completes its task with the script's status, which is
 * read when the reply is delivered, so a status changed while the request is pending is the one
 * returned.
 */
#include "platform/sdk/SimulatedTrackingPermission.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.tracking";
}

SimulatedTrackingPermission::SimulatedTrackingPermission() : mail_(kSource) {}

Task<int> SimulatedTrackingPermission::RequestAuthorization() {
    Journal::Record(kSource, "RequestAuthorization");
    CompletionSource<int> source;
    mail_.Reply(Sdk::Script().tracking.answer, "Answer",
                [source]() mutable { source.TrySetResult(Sdk::Script().tracking.status); });
    return source.GetTask();
}

} // namespace platform
