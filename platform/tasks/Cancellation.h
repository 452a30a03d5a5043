#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const;
    // Runs fn when cancelled (at once if already cancelled). Returns an id for Unregister (0 when nothing was kept).
    long Register(std::function<void()> fn) const;
    // Drops a callback no longer needed, so a long-lived token does not gather them.
    void Unregister(long id) const;
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
        long next = 0;
        std::vector<std::pair<long, std::function<void()>>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel();
    bool IsCancellationRequested() const { return state_->cancelled; }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

} // namespace platform
