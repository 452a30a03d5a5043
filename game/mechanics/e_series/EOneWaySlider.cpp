/*
 * Moves the whole bar with the finger and passes only forward drags on to it, so the value can
 * rise but not fall.
 */
#include "game/mechanics/e_series/EOneWaySlider.h"

#include <glm/geometric.hpp>

#include "platform/engine/Transform.h"

EOneWaySlider::EOneWaySlider(platform::Ref<platform::Scrollbar> bar, platform::Vector2 wanted)
    : bar_(std::move(bar)), wanted_(wanted) {}

void EOneWaySlider::Press(const platform::PointerEventData& data) {
    Anchor(data.position);
}

void EOneWaySlider::Drag(platform::PointerEventData& data) {
    // A purely sideways drag has a dot product of 0 and counts as backward.
    if (glm::dot(data.delta, wanted_) <= 0) {
        Anchor(data.position);
        return;
    }
    float before = bar_->value();
    bar_->OnDrag(data);
    // The bar's own direction may be authored against the wanted one: the value still never falls.
    if (bar_->value() < before)
        bar_->SetValue(before);
}

float EOneWaySlider::value() const {
    return bar_->value();
}

void EOneWaySlider::Anchor(platform::Vector2 finger) {
    auto* bar = bar_->transform();
    // The offset is read before the bar moves. With the handle 40 above the bar and the finger at
    // y 300, the bar goes to 260 and the handle to 300.
    auto handle = bar->GetChild(0)->GetChild(0)->position() - bar->position();
    bool vertical = wanted_.y != 0;
    bar->SetPosition(vertical ? platform::Vector3{finger.x, finger.y - handle.y, 0}
                              : platform::Vector3{finger.x - handle.x, finger.y, 0});
}
