#pragma once

#include "game/mechanics/shared/TouchLimitCore.h"
#include "platform/ui/EventHandlers.h"

// The touch-limit template on its own pointer panel: the panel's press, drag and release reach it directly.
// Copies whose panel binds them through an event trigger derive from TouchLimitCore instead, so that no event
// arrives twice.
class TouchLimit : public TouchLimitCore,
                   public platform::IPointerDownHandler,
                   public platform::IDragHandler,
                   public platform::IPointerUpHandler {
public:
    void OnPointerDown(platform::PointerEventData& data) override { TouchLimitCore::OnPointerDown(data); }
    void OnDrag(platform::PointerEventData& data) override { TouchLimitCore::OnDrag(data); }
    void OnPointerUp(platform::PointerEventData& data) override { TouchLimitCore::OnPointerUp(data); }
};
