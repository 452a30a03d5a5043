/*
 * Builds tweens that animate the colour, alpha, fill amount or position of interface elements.
 * Each factory describes its property as a getter and a setter lambda and passes them to On, which
 * rejects a null element, wraps the pair in a PropertyTweener tied to the element and starts it
 * through Tweens.
 */
#include "platform/tween/UiTweens.h"

#include <memory>

#include "platform/engine/RectTransform.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// T is given explicitly by the callers because it can't be deduced from a lambda passed as
// std::function. The end value is taken by value, so a caller's temporary may die once the tween
// has started.
template <class T>
Tween On(Object* target, const char* type, std::function<T()> get, std::function<void(const T&)> set, T to,
         float duration) {
    // The lambdas exist by now, but they have only captured the pointer, so a null element is
    // caught before anything reads through it.
    if (!target)
        throw NullReference(type, "");
    auto core = std::make_shared<PropertyTweener<T>>(std::move(get), std::move(set), to, duration);
    // The lambdas hold raw pointers; this life token is the core's only link to the element's
    // lifetime.
    core->SetTarget(target, target->Life());
    return Tweens::Start(core);
}

// Axis 0 is x and 1 is y. Only that component is written, so an x and a y tween can run on one
// rectangle together.
Tween AnchorAxis(RectTransform* rect, int axis, float to, float duration) {
    return On<float>(
        rect, "RectTransform", [rect, axis] { return rect->anchoredPosition[axis]; },
        [rect, axis](const float& v) { rect->anchoredPosition[axis] = v; }, to, duration);
}

} // namespace

Tween DOColor(Graphic* graphic, const Color& to, float duration) {
    return On<Color>(
        graphic, "Graphic", [graphic] { return graphic->color; }, [graphic](const Color& c) { graphic->color = c; }, to,
        duration);
}

Tween DOFade(Graphic* graphic, float to, float duration) {
    return On<float>(
        graphic, "Graphic", [graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; },
        to, duration);
}

Tween DOFade(CanvasGroup* group, float to, float duration) {
    return On<float>(
        group, "CanvasGroup", [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to,
        duration);
}

// The setter clamps to 0..1, so a target of 1.5 shows as 1 once the tween passes it.
Tween DOFillAmount(Image* image, float to, float duration) {
    return On<float>(
        image, "Image", [image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
        to, duration);
}

Tween DOAnchorPos(RectTransform* rect, const Vector2& to, float duration) {
    return On<Vector2>(
        rect, "RectTransform", [rect] { return rect->anchoredPosition; },
        [rect](const Vector2& v) { rect->anchoredPosition = v; }, to, duration);
}

Tween DOAnchorPosX(RectTransform* rect, float to, float duration) {
    return AnchorAxis(rect, 0, to, duration);
}
Tween DOAnchorPosY(RectTransform* rect, float to, float duration) {
    return AnchorAxis(rect, 1, to, duration);
}

} // namespace platform
