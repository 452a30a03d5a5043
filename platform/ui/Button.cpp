/*
 * Invokes onClick for a pointer click that MayUse accepts.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (MayUse(data))
        onClick.Invoke();
}

} // namespace platform
