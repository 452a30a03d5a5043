#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"

// The swipe maze's full-screen swipe detector: a swipe released within `Temptimer` seconds of its press moves the
// grater one waypoint in its dominant direction when that component reaches `Dif` pixels.
class Eatouch_swipe : public platform::Behaviour,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    // Authored.
    float Temptimer = 0.5f;
    // Run time.
    bool Istouch = false;
    platform::Vector3 Firstpos{0, 0, 0};
    platform::Vector3 Endpos{0, 0, 0};
    platform::Vector3 Distance{0, 0, 0};
    // Authored: the least length, in pixels, of a swipe's dominant component.
    float Dif = 50;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

private:
    void Swiped();
};
