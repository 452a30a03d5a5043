/*
 * Turns a dragged handle into a value and draws the value back as the handle's anchors. A press or
 * drag start stores where the handle was taken, each drag step subtracts that offset to find the
 * value, and setting the value moves the handle.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/ui/RectTransformUtility.h"

namespace platform {

RectTransform* Scrollbar::Handle() {
    // The handle found here is kept in handleRect, so the lookup is not repeated while that
    // reference holds.
    if (!handleRect && transform()->childCount() > 0 && transform()->GetChild(0)->childCount() > 0)
        handleRect = Ref<RectTransform>(transform()->GetChild(0)->GetChild(0)->AsRect());
    return handleRect.Get();
}

RectTransform* Scrollbar::Area() {
    RectTransform* h = Handle();
    return h && h->parent() ? h->parent()->AsRect() : nullptr;
}

void Scrollbar::SetValueWithoutNotify(float v) {
    v = Mathf::Clamp01(v);
    // With 5 steps 0.6 becomes round(2.4) / 4 = 0.5. The test also keeps the divisor above zero.
    if (numberOfSteps > 1)
        v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    value_ = v;
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and snapping, so a drag within one step raises no event.
    if (value_ != before)
        onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = Handle();
    if (!h)
        return;
    int axis = AxisOf(direction);
    // Value 0.25 and size 0.2 give a start of 0.2; reversed, 1 - 0.2 - 0.2 = 0.6.
    float start = value_ * (1 - size_);
    if (IsReversed(direction))
        start = 1 - size_ - start;
    h->anchorMin[axis] = start;
    h->anchorMax[axis] = start + size_;
}

void Scrollbar::TakeHandle(const PointerEventData& data) {
    offset_ = {0, 0};
    RectTransform* h = Handle();
    RectTransform* area = Area();
    Vector2 local;
    if (!h || !area || !RectTransformUtility::RectangleContainsScreenPoint(*h, data.position) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local))
        return;
    // The centre goes through world space into the area's space, where local was measured.
    Vector3 centre = area->InverseTransformPoint(h->TransformPoint({h->rect().center(), 0}));
    offset_ = local - Vector2(centre);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (MayUse(data))
        TakeHandle(data);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    if (MayUse(data))
        TakeHandle(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    RectTransform* area = Area();
    Vector2 local;
    if (!MayUse(data) || !area ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local))
        return;
    int axis = AxisOf(direction);
    Rect r = area->rect();
    float length = axis == 0 ? r.width : r.height;
    // A handle that fills its area has no room to travel, and the return avoids dividing by zero.
    float travel = length * (1 - size_);
    if (travel <= 0)
        return;
    // Area from 0, length 200, size 0.2, pointer 120, offset 10: 120 - 10 - 0 - 20 = 90 of a
    // travel of 160.
    float handleStart = local[axis] - offset_[axis] - r.position()[axis] - length * size_ / 2;
    float t = Mathf::Clamp01(handleStart / travel);
    SetValue(IsReversed(direction) ? 1 - t : t);
}

} // namespace platform
