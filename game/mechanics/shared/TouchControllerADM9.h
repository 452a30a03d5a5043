#pragma once

#include "game/mechanics/shared/FingerDelta.h"

// The finger delta of ADM8, ADM10 and ADM12, read through `touchADM9`.
class TouchControllerADM9 : public FingerDelta {
public:
    static platform::Ref<TouchControllerADM9> touchADM9;

    void Awake() override;
};
