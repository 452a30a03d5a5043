#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

// The device's native alert dialog. Answers: a button click (then dismissed), a cancel by the back key or a
// tap outside (then dismissed, only when cancelable), or a dismissal alone.
class NativeAlert {
public:
    // The platform's standard dialog button codes.
    enum class Button { Positive = -1, Negative = -2, Neutral = -3 };

    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::pair<Button, std::string>> buttons; // at most one of each
        bool cancelable = true;
    };

    virtual ~NativeAlert() = default;

    virtual void Show(const Dialog& dialog) = 0;
    virtual void Dismiss() = 0;

    Event<Button> OnButtonClick;
    Event<> OnCancel;
    Event<> OnDismiss;
};

} // namespace platform
