/*
 * Turns a service's answers into deferred calls: Reply picks the handler that fits the answer, and
 * Send queues it for the next pump or sets a timer.
 */
#include "platform/sdk/Mailbox.h"

#include <utility>

#include "platform/base/Guard.h"
#include "platform/base/Time.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

Mailbox::Mailbox(std::string source) : source_(std::move(source)) {}

void Mailbox::Send(double delay, const std::string& what, std::function<void()> fn) {
    // The weak pointer expires with the mailbox, which turns a pending call into a no-op. The
    // label is a copy, because source_ may be gone by then.
    auto run = [alive = std::weak_ptr<int>(alive_), label = source_ + " " + what, fn = std::move(fn)] {
        if (!alive.expired())
            Guarded(label.c_str(), fn);
    };
    // At unscaled time 10, a delay of 2 fires at 12; zero or less is posted without a timer.
    if (delay <= 0)
        TaskScheduler::Post(std::move(run));
    else
        TaskScheduler::AddTimer(Time::unscaledTime + delay, true, std::move(run), {}, nullptr);
}

void Mailbox::Reply(const Answer& answer, const std::string& what, std::function<void()> onSuccess,
                    std::function<void(int, const std::string&)> onError) {
    switch (answer.kind) {
    case Answer::Kind::Succeed:
        Send(answer.delay, what, std::move(onSuccess));
        break;
    case Answer::Kind::Fail:
        if (onError)
            Send(answer.delay, what, [onError = std::move(onError), code = answer.code, message = answer.message] {
                onError(code, message);
            });
        break;
    case Answer::Kind::Never:
        break;
    }
}

} // namespace platform
