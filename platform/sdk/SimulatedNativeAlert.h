#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/NativeAlert.h"

namespace platform {

// The native alert on the simulated phone, driven by Sdk::Script().alert: the person answers each dialog
// with the scripted choice. A choice the dialog does not offer (a missing button, a cancel of a dialog that is
// not cancelable) leaves it open.
class SimulatedNativeAlert : public NativeAlert {
public:
    enum class Choice { Positive, Negative, Neutral, Cancel, Dismiss };

    struct Script {
        Answer answer = Answer::After(1);
        Choice choice = Choice::Positive;
    };

    SimulatedNativeAlert();

    void Show(const Dialog& dialog) override;
    void Dismiss() override;

private:
    void Respond(long shown);
    void Close(long shown);

    Mailbox mail_;
    Dialog dialog_;
    bool showing_ = false;
    long shown_ = 0; // counts dialogs, so a late answer for one that is gone is dropped
};

} // namespace platform
