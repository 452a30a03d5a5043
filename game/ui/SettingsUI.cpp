/*
 * Shows the stored haptics setting as a mark on the button and flips it on click.
 */
#include "game/ui/SettingsUI.h"

#include "game/services/PrefManager.h"

namespace {
// Null when the button is unset or has no child; both callers then do nothing.
platform::GameObject* OnMark(const platform::Ref<platform::GameObject>& button) {
    if (!button || button->transform()->childCount() == 0)
        return nullptr;
    return button->transform()->GetChild(0)->gameObject();
}
} // namespace

void SettingsUI::OnEnable() {
    if (auto* mark = OnMark(hapticButton))
        mark->SetActive(KUVO::PrefManager::HAPTIC() == 1);
}

void SettingsUI::HapticButtonClicked() {
    auto* mark = OnMark(hapticButton);
    if (!mark)
        return;
    // The mark's own state is what gets flipped, and the stored value follows it.
    mark->SetActive(!mark->activeSelf());
    KUVO::PrefManager::HAPTIC(mark->activeSelf() ? 1 : 0);
}
