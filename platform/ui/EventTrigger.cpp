#include "platform/ui/EventTrigger.h"

#include "platform/ui/EventSystem.h"

namespace platform {

EventTrigger::EventTrigger() {
    EventSystem::Install();
}

void EventTrigger::Add(EventTriggerType kind, std::function<void(PointerEventData&)> fn) {
    triggers.push_back({kind, {}});
    triggers.back().callback.Add(std::move(fn));
}

void EventTrigger::Raise(EventTriggerType kind, PointerEventData& data) {
    // Entries may be added by a callback; index so the vector may grow.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == kind) {
            auto callback = triggers[i].callback;
            callback.Invoke(data);
        }
}

} // namespace platform
