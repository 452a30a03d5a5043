#pragma once

#include "game/mechanics/e_series/ETriggerTouch.h"

// ETriggerTouch as the eyeshadow level's brush panel.
class EMech8Touch : public ETriggerTouch {
public:
    static platform::Ref<EMech8Touch> instance;

    void Awake() override;
};
