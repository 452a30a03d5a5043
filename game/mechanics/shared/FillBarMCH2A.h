#pragma once

#include "game/mechanics/shared/FillBar.h"

// The level bar of AMech2: it shows as authored until its level first opens or closes it.
class FillBarMCH2A : public FillBar {
public:
    static platform::Ref<FillBarMCH2A> fillScr;

    void Awake() override;
};
