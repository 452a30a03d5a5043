#pragma once

#include "platform/events/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SliderDirection.h"

namespace platform {

// A value between minValue and maxValue, set by pressing or dragging along the slider; the fill and handle
// rectangles follow the value through their anchors.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamp(float v) const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();
    float value_ = 0;
};

} // namespace platform
