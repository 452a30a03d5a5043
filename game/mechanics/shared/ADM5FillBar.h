#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/Image.h"

// The level bar of ADM5: shown and hidden by its scale, eased more slowly than the other bars.
class ADM5FillBar : public platform::Behaviour {
public:
    static platform::Ref<ADM5FillBar> fillBarScr;

    // Authored.
    platform::Ref<platform::Image> fillBar;

    void Awake() override;
    void Fill(float deger);
    // The fill is not reset on opening.
    void OpenFillBar();
    void CloseFillBar();
};
