#pragma once

#include "game/mechanics/e_series/ETriggerTouch.h"

// ETriggerTouch as the colour mix level's brush panel.
class E10Touch : public ETriggerTouch {
public:
    static platform::Ref<E10Touch> instance;

    void Awake() override;
};
