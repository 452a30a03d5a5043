/*
 * Eases a bar's fill toward a given value and hides it by zero scale, which leaves the object
 * active. Awake publishes the instance for static access until engine shutdown.
 */
#include "game/mechanics/shared/ADM5FillBar.h"

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

platform::Ref<ADM5FillBar> ADM5FillBar::fillBarScr;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ADM5FillBar::fillBarScr = nullptr; }), true);
} // namespace

void ADM5FillBar::Awake() {
    fillBarScr = this;
    fillBar->SetFillAmount(0);
    CloseFillBar();
}

void ADM5FillBar::Fill(float deger) {
    // A 0.02 s frame gives a factor of 0.2, so one call moves 0 toward 1 only to 0.2.
    fillBar->SetFillAmount(
        platform::Mathf::Lerp(fillBar->fillAmount(), deger, static_cast<float>(platform::Time::deltaTime) * 10));
}

void ADM5FillBar::OpenFillBar() {
    transform()->SetLocalScale(platform::Vec3::one);
}

void ADM5FillBar::CloseFillBar() {
    transform()->SetLocalScale(platform::Vec3::zero);
}
