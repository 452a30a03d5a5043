/*
 * Drives a dialog from opening to closing. Awake remembers the background's alpha, Start hides the
 * background and calls Init, and Show starts one coroutine that scales the content up and another
 * that fades the background in. Close fires the close signal, stops the coroutines and destroys
 * the object.
 */
#include "framework/common/ZorvPopup.h"

#include <cmath>

#include "framework/common/ZorvPopupOnCloseSignal.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

ZorvPopupOnCloseSignal::ZorvPopupOnCloseSignal(::ZorvPopup* zorvPopup) : ZorvPopup(zorvPopup) {}

void ZorvPopup::Construct(platform::DiContainer& container) {
    _signalBus = container.Resolve<platform::SignalBus>();
}

void ZorvPopup::Awake() {
    if (background)
        backgroundAlpha_ = background->color.a;
}

void ZorvPopup::Start() {
    if (!popupContent)
        popupContent = gameObject();
    if (background)
        background->color.a = 0;
    Init();
}

void ZorvPopup::Show(float animationDuration) {
    // The same default as in Start, for a Show that comes before Start has set it.
    if (!popupContent)
        popupContent = gameObject();
    popupContent->transform()->SetLocalScale(platform::Vector3(0.001f));
    StartCoroutine(ScaleAnimation(platform::Vector3(0), platform::Vector3(1), animationDuration));
    if (background) {
        background->color.a = 0;
        StartCoroutine(FadeAnimation(0, backgroundAlpha_, 0.2f));
    }
}

void ZorvPopup::Close() {
    // Fired before the object is destroyed, so that listeners can still compare this pointer with
    // the popups they hold.
    if (_signalBus)
        _signalBus->Fire(ZorvPopupOnCloseSignal(this));
    StopAllCoroutines();
    platform::Destroy(gameObject());
}

void ZorvPopup::OnFadeUpdate(float alpha) {
    if (background)
        background->color.a = alpha;
}

float ZorvPopup::EaseOutBack(float start, float end, float value) {
    float v = value - 1;
    // Overshoots and then settles: from 0 to 1, value 0.5 gives v = -0.5 and 0.25 * 0.35079 + 1,
    // about 1.088, while value 0 gives 0 and value 1 gives 1.
    return start + (end - start) * (v * v * (2.70158f * v + 1.70158f) + 1);
}

float ZorvPopup::EaseOutSine(float start, float end, float value) {
    return start + (end - start) * std::sin(value * 3.14159265f / 2);
}

// The content is read through its reference at every step: it may be destroyed while the popup lives on.
platform::Routine ZorvPopup::ScaleAnimation(platform::Vector3 from, platform::Vector3 to, float duration) {
    if (!popupContent)
        co_return;
    popupContent->transform()->SetLocalScale(from);
    float timer = 0;
    while (timer < duration) {
        timer += static_cast<float>(platform::Time::deltaTime);
        float f = EaseOutBack(0, 1, timer / duration);
        popupContent->transform()->SetLocalScale(from + (to - from) * f);
        co_await platform::NextFrame{};
        if (!popupContent)
            co_return;
    }
    // The last step can run past the duration, so the final scale is set exactly. A duration of 0
    // skips the loop and lands here at once.
    popupContent->transform()->SetLocalScale(to);
}

platform::Routine ZorvPopup::FadeAnimation(float from, float to, float duration) {
    float timer = 0;
    while (timer < duration) {
        timer += static_cast<float>(platform::Time::deltaTime);
        // Fades fast at first: half the duration gives sin(pi / 4), about 0.71. Past the full
        // duration the sine would fall again, which the last update after the loop corrects.
        float t = std::clamp(std::sin(timer / duration * 3.14159265f / 2), 0.f, 1.f);
        OnFadeUpdate(from + (to - from) * t);
        co_await platform::NextFrame{};
    }
    OnFadeUpdate(to);
}
