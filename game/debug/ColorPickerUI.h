#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Slider.h"

// The debug colour picker's window: dragged by the pointer, its slider picks the material entry.
class ColorPickerUI : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IDragHandler {
public:
    platform::Ref<platform::Slider> IndexSlider;
    platform::Vector3 offset{0, 0, 0};

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnSliderValueChanged();
};
