/*
 * Lets a panel be dragged by the pointer and passes a slider's value on as a material index.
 */
#include "game/debug/ColorPickerUI.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/engine/Transform.h"

void ColorPickerUI::OnPointerDown(platform::PointerEventData& data) {
    auto p = transform()->position();
    // Keeps the grab distance, so the panel does not jump to the pointer.
    offset = {p.x - data.position.x, p.y - data.position.y, offset.z};
}

void ColorPickerUI::OnDrag(platform::PointerEventData& data) {
    auto p = transform()->position();
    transform()->SetPosition({data.position.x + offset.x, data.position.y + offset.y, p.z});
}

void ColorPickerUI::OnSliderValueChanged() {
    // The cast drops fractions: 2.7 gives 2.
    if (IndexSlider)
        KUVO_SceneManager::_instance->ChangedMaterialIndex(static_cast<int>(IndexSlider->value()));
}
