#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/EventTrigger.h"

namespace content::scene {

// Sends one pointer event on `trigger` to a level handler; once the level is gone it is dropped.
template <class Level>
void BindPointerEvent(platform::EventTrigger& trigger, platform::EventTriggerType type, Level& level,
                      void (Level::*handler)(platform::PointerEventData&)) {
    trigger.Add(type, [self = platform::Ref<Level>(&level), handler](platform::PointerEventData& d) {
        if (self)
            (self.Get()->*handler)(d);
    });
}

// Sends the press, release and drag on `trigger` to the level's handlers.
template <class Level>
void BindPointer(platform::EventTrigger& trigger, Level& level, void (Level::*press)(platform::PointerEventData&),
                 void (Level::*release)(platform::PointerEventData&),
                 void (Level::*drag)(platform::PointerEventData&)) {
    BindPointerEvent(trigger, platform::EventTriggerType::PointerDown, level, press);
    BindPointerEvent(trigger, platform::EventTriggerType::PointerUp, level, release);
    BindPointerEvent(trigger, platform::EventTriggerType::Drag, level, drag);
}

// Sends only the drag on `trigger` to the level's handler.
template <class Level>
void BindDrag(platform::EventTrigger& trigger, Level& level, void (Level::*drag)(platform::PointerEventData&)) {
    BindPointerEvent(trigger, platform::EventTriggerType::Drag, level, drag);
}

} // namespace content::scene
