/*
 * Journals the content to share and completes the returned task with the scripted result once the
 * reply arrives.
 */
#include "platform/sdk/SimulatedShareSheet.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.share";
}

SimulatedShareSheet::SimulatedShareSheet() : mail_(kSource) {}

Task<ShareSheet::Result> SimulatedShareSheet::Share(const Content& content) {
    Journal::Record(kSource, "Share", {{"subject", content.subject}, {"text", content.text}, {"url", content.url}});
    CompletionSource<Result> source;
    mail_.Reply(Sdk::Script().share.answer, "Answer", [source]() mutable {
        const auto& s = Sdk::Script().share;
        // Outcome and target are read at delivery, not when Share was called, and the target is
        // filled in for Shared alone.
        source.TrySetResult(Result{s.outcome, s.outcome == Outcome::Shared ? s.target : ""});
    });
    return source.GetTask();
}

} // namespace platform
