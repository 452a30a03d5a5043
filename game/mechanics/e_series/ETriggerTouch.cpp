/*
 * Sets the drag options in the constructor and forwards an event trigger's press, release and drag
 * to the panel's handlers.
 */
#include "game/mechanics/e_series/ETriggerTouch.h"

#include "game/mechanics/e_series/ETouchOptions.h"

using namespace platform;

ETriggerTouch::ETriggerTouch() {
    options = ETouchOptions();
    options.viewportClampX = true;
}

void ETriggerTouch::BindTo(EventTrigger& trigger) {
    Ref<ETriggerTouch> self(this);
    auto bind = [&trigger, self](EventTriggerType kind, void (ETriggerTouch::*handler)(PointerEventData&)) {
        trigger.Add(kind, [self, handler](PointerEventData& data) {
            // Checked at each event rather than at binding, so switching the component off or on
            // later takes effect without binding again.
            if (ETriggerTouch* touch = self.Get(); touch && touch->isActiveAndEnabled())
                (touch->*handler)(data);
        });
    };
    bind(EventTriggerType::PointerDown, &ETriggerTouch::OnPointerDown);
    bind(EventTriggerType::PointerUp, &ETriggerTouch::OnPointerUp);
    bind(EventTriggerType::Drag, &ETriggerTouch::OnDrag);
}
