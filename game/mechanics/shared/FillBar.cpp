/*
 * Eases the fill image toward a given value and toggles every image under the bar, leaving the
 * object itself active.
 */
#include "game/mechanics/shared/FillBar.h"

#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"

void FillBar::FillImage(float deger) {
    // A 0.01 s frame gives a factor of 0.5, half the remaining gap.
    fillImage->SetFillAmount(
        platform::Mathf::Lerp(fillImage->fillAmount(), deger, static_cast<float>(platform::Time::deltaTime) * 50));
}

void FillBar::OpoenFillImage() {
    fillImage->SetFillAmount(0);
    ShowImages(true);
}

void FillBar::CloseFillImage() {
    ShowImages(false);
}

void FillBar::ShowImages(bool shown) {
    for (auto& image : gameObject()->GetComponentsInChildren<platform::Image>(true))
        image->SetEnabled(shown);
}
