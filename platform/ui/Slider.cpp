/*
 * Converts between a pointer position, a value and the anchors of the fill and handle. A press or
 * drag becomes a fraction of the sliding area, then a value between the limits; storing it redraws
 * both rectangles.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/RectTransformUtility.h"

namespace platform {

float Slider::Clamp(float v) const {
    // Ordering the limits here lets minValue be the larger one.
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before)
        onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the fraction is 0.
    return minValue == maxValue ? 0.f : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    float n = normalizedValue();
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (fillRect) {
        fillRect->anchorMin[axis] = IsReversed(direction) ? 1 - n : 0;
        fillRect->anchorMax[axis] = IsReversed(direction) ? 1 : n;
    }
    if (handleRect) {
        float at = IsReversed(direction) ? 1 - n : n;
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    // The handle's parent is preferred, then the fill's, then the slider's own rectangle.
    RectTransform* area = handleRect && handleRect->parent() ? handleRect->parent()->AsRect()
                          : fillRect && fillRect->parent()   ? fillRect->parent()->AsRect()
                                                             : rectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local))
        return;
    int axis = AxisOf(direction);
    Rect r = area->rect();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0)
        return;
    // With the area starting at -100 and 200 long, local 50 gives 0.75, or 0.25 when reversed.
    float t = Mathf::Clamp01((local[axis] - r.position()[axis]) / length);
    SetNormalizedValue(IsReversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (MayUse(data))
        FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayUse(data))
        FollowPointer(data);
}

} // namespace platform
