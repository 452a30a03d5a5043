#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// Moves the gift reveal's character from outside the view into it.
class GiftSettings : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> _character;
    platform::Ref<platform::Transform> inCamPos;
    platform::Ref<platform::Transform> outCamPos;

    void OnEnable() override { SetChars(); }

    void SetChars();
    void GoOutCamPos();
    void GoInCamPos();
};
