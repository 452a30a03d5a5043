#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"

// The finger's movement over the last frame, in screen pixels × 0.7, which level code reads as a speed. Each
// family that uses it derives its own copy with its own static field.
class FingerDelta : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IDragHandler {
public:
    // Run time.
    platform::Vector2 firstPos{0, 0};
    platform::Vector2 diff{0, 0};
    platform::Vector2 oldPos{0, 0};
    platform::Vector2 currentPos{0, 0};

    // Readers in the same frame see this frame's movement.
    int ExecutionOrder() const override { return -1; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void Update() override;
};
