#include "platform/tasks/Cancellation.h"

#include "platform/tasks/Task.h"

namespace platform {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

void CancellationToken::Register(std::function<void()> fn) const {
    if (!state_)
        return;
    if (state_->cancelled)
        fn();
    else
        state_->callbacks.push_back(std::move(fn));
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled)
        return;
    state_->cancelled = true;
    auto list = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& fn : list)
        fn();
}

} // namespace platform
