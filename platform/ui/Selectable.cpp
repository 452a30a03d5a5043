/*
 * Shared state of the controls: constructing one installs the event system, and MayUse decides
 * whether a pointer event counts.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace platform {

Selectable::Selectable() {
    EventSystem::Install();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::Interactable(gameObject());
}

RectTransform* Selectable::rectTransform() const {
    return transform()->AsRect();
}

bool Selectable::MayUse(const PointerEventData& data) const {
    return isActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    // A press that may not be used clears the flag. Derived controls call this first, then test
    // MayUse for themselves.
    pressed_ = MayUse(data);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

} // namespace platform
