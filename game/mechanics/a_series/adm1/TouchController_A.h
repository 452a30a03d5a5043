#pragma once

#include "game/mechanics/shared/FingerDelta.h"

// The ADM1 finger delta; it also arms the level's touch-limit panel once cleaning runs.
class TouchController_A : public FingerDelta {
public:
    static platform::Ref<TouchController_A> touchA;

    void Awake() override;
    void Update() override;
};
