/*
 * Flips the state on a usable click and raises the event when it really changes.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (MayUse(data))
        SetIsOn(!isOn_);
}

} // namespace platform
