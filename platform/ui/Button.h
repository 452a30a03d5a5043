#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises onClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace platform
