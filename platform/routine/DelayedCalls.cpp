/*
 * Runs named callbacks from one queue shared by all DelayedCalls objects. The queue owns the
 * calls, while each object keeps weak references to its own so that it can cancel or query them.
 * Cancelling only sets a flag, so a callback may do it while RunDue is looping; RunDue removes
 * flagged calls from the queue at its start and end.
 */
#include "platform/routine/DelayedCalls.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/base/Time.h"

namespace platform {

struct DelayedCalls::Call {
    // Stays valid while the call is live, because the owner's destructor cancels its calls.
    DelayedCalls* owner;
    std::string name;
    double due;
    double rate;
    long order;
    std::function<void()> fn;
    bool cancelled = false;
};

namespace {
struct Pending {
    std::vector<std::shared_ptr<DelayedCalls::Call>> calls;
    long order = 0;
};
Pending& Queue() {
    static Pending p;
    return p;
}
} // namespace

// A negative delay counts as zero. The order number settles ties, so calls due at the same moment
// run in the order they were added.
void DelayedCalls::Add(const std::string& name, double delay, double rate, std::function<void()> fn) {
    auto c = std::make_shared<Call>(
        Call{this, name, Time::time + std::max(0.0, delay), rate, ++Queue().order, std::move(fn)});
    // Drops references to calls the queue has released, which keeps calls_ from growing with each
    // Invoke.
    std::erase_if(calls_, [](const std::weak_ptr<Call>& w) { return w.expired(); });
    calls_.push_back(c);
    Queue().calls.push_back(std::move(c));
}

void DelayedCalls::Invoke(const std::string& name, double delay, std::function<void()> fn) {
    Add(name, delay, 0, std::move(fn));
}

void DelayedCalls::InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn) {
    Add(name, delay, rate, std::move(fn));
}

void DelayedCalls::CancelInvoke() {
    for (auto& w : calls_)
        if (auto c = w.lock())
            c->cancelled = true;
    calls_.clear();
}

void DelayedCalls::CancelInvoke(const std::string& name) {
    for (auto& w : calls_)
        if (auto c = w.lock(); c && c->name == name)
            c->cancelled = true;
}

bool DelayedCalls::IsInvoking() const {
    return std::any_of(calls_.begin(), calls_.end(), [](const std::weak_ptr<Call>& w) {
        auto c = w.lock();
        return c && !c->cancelled;
    });
}

bool DelayedCalls::IsInvoking(const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::weak_ptr<Call>& w) {
        auto c = w.lock();
        return c && !c->cancelled && c->name == name;
    });
}

void DelayedCalls::RunDue() {
    auto& q = Queue();
    std::erase_if(q.calls, [](const std::shared_ptr<Call>& c) { return c->cancelled; });
    // Collected separately so that callbacks may add to the queue; what they add waits for the
    // next RunDue, even with zero delay.
    std::vector<std::shared_ptr<Call>> due;
    for (auto& c : q.calls)
        if (c->due <= Time::time)
            due.push_back(c);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (auto& c : due) {
        // An earlier callback of this pass may have cancelled it.
        if (c->cancelled)
            continue;
        // Rescheduled from the due time, not the current time: due 1.0 with rate 0.5 at time 2.2
        // runs once now and moves to 1.5, so the next pass runs it again. A one-shot call is
        // flagged before it runs, so IsInvoking no longer counts it inside its own callback.
        if (c->rate > 0)
            c->due += c->rate;
        else
            c->cancelled = true;
        auto fn = c->fn;
        Guarded(("Invoke " + c->name + " on " + c->owner->owner_).c_str(), fn);
    }
    std::erase_if(q.calls, [](const std::shared_ptr<Call>& c) { return c->cancelled; });
}

int DelayedCalls::PendingCount() {
    int n = 0;
    for (auto& c : Queue().calls)
        if (!c->cancelled)
            ++n;
    return n;
}

void DelayedCalls::Reset() {
    auto& q = Queue();
    for (auto& c : q.calls)
        c->cancelled = true;
    q.calls.clear();
    q.order = 0;
}

} // namespace platform
