#pragma once

#include "game/mechanics/shared/FingerDelta.h"

// The finger delta of ADM7 (tube squeeze), read through `touchADM7`.
class ADM7TouchController : public FingerDelta {
public:
    static platform::Ref<ADM7TouchController> touchADM7;

    void Awake() override;
};
