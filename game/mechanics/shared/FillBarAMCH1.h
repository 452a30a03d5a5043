#pragma once

#include "game/mechanics/shared/FillBar.h"

// The level bar of ADM1, ADM10, ADM11 and ADM12: hidden from the start.
class FillBarAMCH1 : public FillBar {
public:
    static platform::Ref<FillBarAMCH1> fillScr;

    void Awake() override;
};
