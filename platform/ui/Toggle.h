#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// An on/off switch flipped by a click; onValueChanged reports each change.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(PointerEventData& data) override;

private:
    bool isOn_ = true;
};

} // namespace platform
