#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class Graphic;

// Base of the controls: an interactable switch combined with the canvas groups above it. A control takes the
// press (so a press on it does not fall through to what lies behind).
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable();

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    RectTransform* rectTransform() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    // Active, enabled, interactable and the left button.
    bool MayUse(const PointerEventData& data) const;

private:
    bool pressed_ = false;
};

} // namespace platform
