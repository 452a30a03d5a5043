#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderDirection.h"

namespace platform {

// A value 0..1 set by dragging a handle that covers `size` of its sliding area (the handle's parent).
// Without an authored handle, child 0 of child 0 is the handle.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    // More than one: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    // Moves the handle (and the value) so that it stays under the pointer where it was taken.
    void OnDrag(PointerEventData& data) override;

private:
    RectTransform* Handle();
    RectTransform* Area();
    // Where on the handle the pointer took it, from the handle's centre (zero when it pressed beside it).
    void TakeHandle(const PointerEventData& data);
    void UpdateVisuals();
    float value_ = 0;
    float size_ = 0.2f;
    Vector2 offset_{0, 0};
};

} // namespace platform
