/*
 * Moves a highlight from start to end, pauses and repeats; with the defaults it is at 0 after
 * 0.375 seconds.
 */
#include "framework/ui/ProgressBarShineEffect.h"

#include <algorithm>

#include "platform/base/Time.h"

void ProgressBarShineEffect::Awake() {
    _rectTransform = dynamic_cast<platform::RectTransform*>(transform());
}

void ProgressBarShineEffect::Start() {
    StartCoroutine(Sweep());
}

platform::Routine ProgressBarShineEffect::Sweep() {
    float y = _rectTransform->anchoredPosition.y;
    float timer = 0;
    while (true) {
        timer += static_cast<float>(platform::Time::deltaTime);
        _rectTransform->anchoredPosition = {start + (end - start) * std::clamp(timer / traverseDuration, 0.f, 1.f), y};
        co_await platform::NextFrame{};
        // Tested after the frame wait, so the end position is shown before the timer restarts.
        if (timer >= traverseDuration) {
            timer = 0;
            co_await platform::WaitForSeconds{loopDelay};
        }
    }
}
