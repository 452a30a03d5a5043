#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/EventTrigger.h"

namespace content::scene {

// Sends the press, release and drag on `trigger` to the level's handlers; once the level is gone they are dropped.
template <class Level>
void BindPointer(platform::EventTrigger& trigger, Level& level, void (Level::*press)(platform::PointerEventData&),
                 void (Level::*release)(platform::PointerEventData&),
                 void (Level::*drag)(platform::PointerEventData&)) {
    platform::Ref<Level> self(&level);
    auto send = [self](void (Level::*handler)(platform::PointerEventData&)) {
        return [self, handler](platform::PointerEventData& d) {
            if (self)
                (self.Get()->*handler)(d);
        };
    };
    trigger.Add(platform::EventTriggerType::PointerDown, send(press));
    trigger.Add(platform::EventTriggerType::PointerUp, send(release));
    trigger.Add(platform::EventTriggerType::Drag, send(drag));
}

} // namespace content::scene
