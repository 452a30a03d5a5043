/*
 * Lets callbacks be attached to an object's pointer events as data instead of by subclassing. Each
 * handler override passes its event kind to Raise, which runs the matching entries.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/events/Event.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Authored callbacks per pointer event kind: every entry of the kind runs, in entry order.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };

    // Installs the event system, so the trigger gets events even if nothing else has installed it.
    EventTrigger();

    std::vector<Entry> triggers;
    // A new entry of that kind with one callback.
    void Add(EventTriggerType kind, std::function<void(PointerEventData&)> fn);

    // All six interfaces are implemented, so an enabled trigger stops each of these events from
    // reaching handlers on parent objects, even with no entry for that kind.
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }

private:
    // Invokes a copy of each callback, because a callback that adds entries may reallocate the
    // vector.
    void Raise(EventTriggerType kind, PointerEventData& data);
};

} // namespace platform
