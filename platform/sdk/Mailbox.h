#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/Answer.h"

namespace platform {

// Delivers one service's answers on the main loop and never inside the call that caused them: at the next
// pump, or after a delay of unscaled time. Answers of the same moment keep their order; answers still pending
// when the service is gone are dropped. Each answer runs guarded, so a throwing handler ends only itself.
class Mailbox {
public:
    explicit Mailbox(std::string source);
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    void Send(double delay, const std::string& what, std::function<void()> fn);
    // As the answer says: onSuccess, onError(code, message), or nothing at all. Without onError a failure
    // answers nothing either.
    void Reply(const Answer& answer, const std::string& what, std::function<void()> onSuccess,
               std::function<void(int, const std::string&)> onError = nullptr);

private:
    std::string source_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace platform
