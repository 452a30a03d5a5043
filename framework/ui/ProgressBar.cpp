/*
 * Maps progress onto a section of the bar and animates the fill towards it.
 */
#include "framework/ui/ProgressBar.h"

#include <algorithm>

#include "platform/base/Time.h"

namespace UI {

void ProgressBar::Awake() {
    _currentFillAmount = 0;
    if (filler)
        filler->SetFillAmount(0);
}

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    float target = begin + (end - begin) * std::clamp(percentage, 0.f, 1.f);
    _currentFillAmount = std::clamp(target, 0.f, 1.f);
    // The earlier animation is stopped first, or two routines would set the same fill.
    StopCoroutine(_coroutine);
    _coroutine = StartCoroutine(Fill(_currentFillAmount));
}

platform::Routine ProgressBar::Fill(float target) {
    // Starting from the fill now shown avoids a jump when the target changes midway.
    float initial = filler ? filler->fillAmount() : 0.f;
    float timer = 0;
    while (timer <= fillDuration) {
        if (filler)
            filler->SetFillAmount(initial + std::clamp(timer / fillDuration, 0.f, 1.f) * (target - initial));
        co_await platform::NextFrame{};
        timer += static_cast<float>(platform::Time::deltaTime);
    }
    // The last frame can overshoot the duration, so the exact target is set here.
    if (filler)
        filler->SetFillAmount(target);
}

} // namespace UI
