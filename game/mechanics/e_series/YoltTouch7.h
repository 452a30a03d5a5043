#pragma once

#include "game/mechanics/e_series/ETriggerTouch.h"

// ETriggerTouch as the press-on nail level's scraper and tweezers panel.
class YoltTouch7 : public ETriggerTouch {
public:
    static platform::Ref<YoltTouch7> instance;

    void Awake() override;
};
