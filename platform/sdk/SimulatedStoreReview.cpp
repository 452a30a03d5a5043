/*
 * Hands out review infos numbered from 1 and launches only those it has handed out; issued_ links
 * the two calls. Failures arrive as error values in the result, not as exceptions.
 */
#include "platform/sdk/SimulatedStoreReview.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.storeReview";
}

SimulatedStoreReview::SimulatedStoreReview() : mail_(kSource) {}

Task<StoreReview::Request> SimulatedStoreReview::RequestReviewFlow() {
    Journal::Record(kSource, "RequestReviewFlow");
    CompletionSource<Request> source;
    mail_.Reply(
        Sdk::Script().storeReview.request, "RequestReviewFlow",
        [this, source]() mutable {
            // Counted when the reply succeeds, so a failed request uses up no number.
            source.TrySetResult(Request{Error::NoError, Info{++issued_}});
        },
        [source](int code, const std::string&) mutable {
            // The info keeps id 0, which LaunchReviewFlow rejects.
            source.TrySetResult(Request{static_cast<Error>(code), {}});
        });
    return source.GetTask();
}

Task<StoreReview::Error> SimulatedStoreReview::LaunchReviewFlow(const Info& info) {
    Journal::Record(kSource, "LaunchReviewFlow", {{"info", info.id}});
    CompletionSource<Error> source;
    // After two successful requests, ids 1 and 2 pass while 0 and 3 are refused. An id is not used
    // up by a launch.
    if (info.id <= 0 || info.id > issued_) {
        mail_.Send(0, "LaunchReviewFlow", [source]() mutable { source.TrySetResult(Error::InvalidRequest); });
        return source.GetTask();
    }
    mail_.Reply(
        Sdk::Script().storeReview.launch, "LaunchReviewFlow",
        [source]() mutable { source.TrySetResult(Error::NoError); },
        [source](int code, const std::string&) mutable { source.TrySetResult(static_cast<Error>(code)); });
    return source.GetTask();
}

} // namespace platform
