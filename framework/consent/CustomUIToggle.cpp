/*
 * Keeps a two-image switch in step with the toggle on the same object. Initialize sets the look at
 * once and silently; a later change goes through OnValueChange, which swaps the sprite, starts the
 * colour animation and then informs OnValueChanged.
 */
#include "framework/consent/CustomUIToggle.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"

// Looked up on first use, so Initialize also works before Start has run.
platform::Toggle* CustomUIToggle::Control() {
    if (!_toggle)
        _toggle = gameObject()->GetComponent<platform::Toggle>();
    return _toggle.Get();
}

void CustomUIToggle::Start() {
    if (auto* toggle = Control())
        toggle->onValueChanged.Add([this](bool on) { OnValueChange(on); });
}

void CustomUIToggle::Initialize(bool isToggleOn) {
    auto* toggle = Control();
    if (!toggle)
        return;
    toggle->SetIsOnWithoutNotify(isToggleOn);
    const bool on = toggle->isOn();
    if (midground)
        midground->sprite = on ? onSprite : offSprite;
    if (background)
        background->color = on ? onBG : offBG;
}

void CustomUIToggle::OnValueChange(bool isToggleOn) {
    auto* toggle = Control();
    if (toggle && toggle->isOn())
        SetOn(0.2f, 0.05f);
    else
        SetOff(0.2f, 0.05f);
    if (OnValueChanged)
        OnValueChanged(isToggleOn);
}

void CustomUIToggle::SetOn(float duration, float delay) {
    if (midground)
        midground->sprite = onSprite;
    StartCoroutine(ToAnimation(0, 1, duration, delay));
}

void CustomUIToggle::SetOff(float duration, float delay) {
    if (midground)
        midground->sprite = offSprite;
    StartCoroutine(ToAnimation(1, 0, duration, delay));
}

// Waits, then moves the colour frame by frame. With a duration of 0.2 and 0.05 elapsed the
// fraction is 0.25, which gives 0.25 when switching on and 0.75 when switching off.
platform::Routine CustomUIToggle::ToAnimation(float from, float to, float duration, float delay) {
    co_await platform::WaitForSeconds{delay};
    float timer = 0;
    while (timer < duration) {
        timer += static_cast<float>(platform::Time::deltaTime);
        BackgroundColorUpdate(from + std::clamp(timer / duration, 0.f, 1.f) * (to - from));
        co_await platform::NextFrame{};
    }
    // The exact end value is set here, also for a duration of zero, which skips the loop and its
    // division.
    BackgroundColorUpdate(to);
}

void CustomUIToggle::BackgroundColorUpdate(float t) {
    if (!background)
        return;
    t = std::clamp(t, 0.f, 1.f);
    background->color = platform::Color(offBG.r + (onBG.r - offBG.r) * t, offBG.g + (onBG.g - offBG.g) * t,
                                        offBG.b + (onBG.b - offBG.b) * t, offBG.a + (onBG.a - offBG.a) * t);
}
