#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Scrollbar.h"

// The one-way slider: a scroll bar (handle: child 0 of child 0) carried so its handle lies under the finger.
// A drag in the wanted direction moves the handle and the value; a drag the other way only carries the bar
// along, so the value never falls. The level copies value() into its progress after each drag.
class EOneWaySlider {
public:
    // `wanted`: the screen direction that fills it, (0, -1) down or (1, 0) right.
    EOneWaySlider(platform::Ref<platform::Scrollbar> bar, platform::Vector2 wanted);

    void Press(const platform::PointerEventData& data);
    void Drag(platform::PointerEventData& data);
    float value() const;

private:
    // The bar moved so the handle lies under `finger`: shifted along the axis by the handle's offset, taking
    // the finger's coordinate across it, z 0.
    void Anchor(platform::Vector2 finger);

    platform::Ref<platform::Scrollbar> bar_;
    platform::Vector2 wanted_;
};
