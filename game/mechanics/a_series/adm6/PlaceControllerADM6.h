#pragma once

#include "game/mechanics/shared/MovableADM6.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

// One shelf slot of ADM6: an item of its colour over it shows the seat marker (the first child) and, once
// dropped, seats there; the slot then goes. Its second child is the idle marker.
class PlaceControllerADM6 : public platform::Behaviour {
public:
    // The items' colours: an item matches a slot of the same value.
    using MyColor = MovableADM6::MyColor;

    // Authored.
    MyColor myColor = MyColor::Red;

    // Run time: its local position when it first ran.
    platform::Vector3 initialPos{0, 0, 0};

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void OpenGosterge();
    void CloseGosterge();
    void CloseAll();

private:
    // The item over this slot that lit its seat marker.
    platform::Ref<MovableADM6> litFor_;
};
