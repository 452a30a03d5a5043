/*
 * Plays the app platform's core from the script: a dependency check, a default app flag and an
 * installation token. The two asynchronous calls journal themselves, hand a completion source to
 * the mailbox and return its task at once; the mailbox callbacks complete it later. The token
 * takes one more hop, through a worker task, before its source is completed.
 */
#include "platform/sdk/SimulatedAppPlatform.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkError.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.appPlatform";

const SimulatedAppPlatform::Script& S() {
    return Sdk::Script().appPlatform;
}

// Completes the source with the worker's answer, once that is back on the main loop. The continuation runs
// inside the worker task's own completion, so it holds the task's state by plain pointer (no cycle).
void AnswerFromWorker(CompletionSource<std::string> source, std::function<std::string()> work) {
    auto task = RunOnWorker(std::move(work));
    auto* state = task.StateRef().get();
    // The value is dereferenced only when no error is set, since a failed task has no result to
    // read.
    state->OnDone([source, state]() mutable {
        if (state->error)
            source.TrySetException(state->error);
        else
            source.TrySetResult(*state->value);
    });
}

} // namespace

SimulatedAppPlatform::SimulatedAppPlatform() : mail_(kSource) {}

Task<AppPlatform::DependencyStatus> SimulatedAppPlatform::CheckAndFixDependencies() {
    Journal::Record(kSource, "CheckAndFixDependencies");
    CompletionSource<DependencyStatus> source;
    // The answer is picked at the call, but the status is read when the success callback runs.
    mail_.Reply(
        S().dependencies, "CheckAndFixDependencies", [source]() mutable { source.TrySetResult(S().status); },
        [source](int code, const std::string& message) mutable {
            source.TrySetException(std::make_exception_ptr(SdkError(code, message)));
        });
    return source.GetTask();
}

bool SimulatedAppPlatform::DefaultAppExists() const {
    Journal::Record(kSource, "DefaultAppExists");
    return S().defaultApp;
}

Task<std::string> SimulatedAppPlatform::RequestInstallationToken() {
    Journal::Record(kSource, "RequestInstallationToken");
    CompletionSource<std::string> source;
    // The token is copied out of the script before the worker starts, so the worker never touches
    // the script. A failure is thrown inside the worker and reaches the caller as the task's
    // error.
    mail_.Reply(
        S().installationToken, "RequestInstallationToken",
        [source] { AnswerFromWorker(source, [token = S().token] { return token; }); },
        [source](int code, const std::string& message) {
            AnswerFromWorker(source, [code, message]() -> std::string { throw SdkError(code, message); });
        });
    return source.GetTask();
}

} // namespace platform
