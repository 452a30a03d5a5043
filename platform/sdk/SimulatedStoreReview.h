#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/StoreReview.h"

namespace platform {

// The store's in-app review on the simulated phone, driven by Sdk::Script().storeReview: a failure answers with
// the script's error code. A launch with a review info no request gave fails with InvalidRequest.
class SimulatedStoreReview : public StoreReview {
public:
    struct Script {
        Answer request;
        Answer launch = Answer::After(2); // the sheet is on screen a moment
    };

    SimulatedStoreReview();

    Task<Request> RequestReviewFlow() override;
    Task<Error> LaunchReviewFlow(const Info& info) override;

private:
    Mailbox mail_;
    long issued_ = 0;
};

} // namespace platform
