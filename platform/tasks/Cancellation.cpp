/*
 * Lets tokens and their source share one state: Register keeps callbacks there, and Cancel sets
 * the flag and runs them once.
 */
#include "platform/tasks/Cancellation.h"

#include <algorithm>

#include "platform/tasks/Task.h"

namespace platform {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

long CancellationToken::Register(std::function<void()> fn) const {
    if (!state_)
        return 0;
    if (state_->cancelled) {
        fn();
        return 0;
    }
    state_->callbacks.emplace_back(++state_->next, std::move(fn));
    return state_->next;
}

void CancellationToken::Unregister(long id) const {
    if (state_)
        std::erase_if(state_->callbacks, [id](const auto& c) { return c.first == id; });
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled)
        return;
    // Set before the callbacks run, so one that calls Cancel again returns at once and one that
    // registers another has it run immediately.
    state_->cancelled = true;
    auto list = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& [id, fn] : list)
        fn();
}

} // namespace platform
