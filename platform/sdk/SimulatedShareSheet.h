#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/ShareSheet.h"

namespace platform {

// The share sheet on the simulated phone, driven by Sdk::Script().share.
class SimulatedShareSheet : public ShareSheet {
public:
    struct Script {
        Answer answer = Answer::After(1);
        Outcome outcome = Outcome::Shared;
        std::string target = "com.example.messenger";
    };

    SimulatedShareSheet();

    Task<Result> Share(const Content& content) override;

private:
    Mailbox mail_;
};

} // namespace platform
