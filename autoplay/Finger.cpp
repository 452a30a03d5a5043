/*
 * Turns taps and held gestures into presses, moves and releases of the scripted input. A tap is
 * split over time: Tap presses and sets lifting_, and the following Busy call releases. Held
 * gestures leave lifting_ alone and end through Lift. TapUI and TapObject test their target first
 * and press nothing when the test fails.
 */
#include "autoplay/Finger.h"

#include "autoplay/PlayArea.h"
#include "autoplay/Sight.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"

namespace autoplay {

namespace {
platform::RectTransform* Rect(const platform::Ref<platform::GameObject>& element) {
    return dynamic_cast<platform::RectTransform*>(element->transform());
}
} // namespace

void Finger::Tap(platform::Vector2 screenPoint) {
    input_->Press(screenPoint);
    lifting_ = true;
}

bool Finger::Reachable(const platform::Ref<platform::GameObject>& element) {
    if (!element || !element->activeInHierarchy() || !Rect(element))
        return false;
    auto center = platform::RectTransformUtility::ScreenCenter(*Rect(element));
    auto hit = platform::EventSystem::RaycastUI(center);
    // A hit on a child, such as a label on a button, counts as a hit on the element, so the walk
    // goes up through the parents.
    for (auto* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == element.Get())
            return true;
    return false;
}

bool Finger::TapUI(const platform::Ref<platform::GameObject>& element) {
    if (!Reachable(element))
        return false;
    Tap(platform::RectTransformUtility::ScreenCenter(*Rect(element)));
    return true;
}

bool Finger::Busy() {
    if (!lifting_)
        return false;
    input_->Release();
    lifting_ = false;
    return true;
}

void Finger::Press(platform::Vector2 screenPoint) {
    // Only the press is moved to a free point; a finger already down may pass over the controls.
    input_->Press(PlayArea::Nearest(screenPoint));
}

void Finger::MoveTo(platform::Vector2 screenPoint) {
    input_->MoveTo(screenPoint);
}

void Finger::Lift() {
    if (Down())
        input_->Release();
}

bool Finger::Down() const {
    return input_->State().buttons[0];
}

platform::Vector2 Finger::Position() const {
    return input_->State().position;
}

bool Finger::TapObject(const platform::Ref<platform::GameObject>& object) {
    if (!Sight::Shown(object) || !Sight::OnScreen(object->transform()->position()))
        return false;
    auto point = Sight::PointOf(object->transform()->position());
    // Unlike in Press, a covered point is refused and not shifted, since a shifted tap could miss
    // the object.
    if (!PlayArea::Free(point))
        return false;
    Tap(point);
    return true;
}

} // namespace autoplay
