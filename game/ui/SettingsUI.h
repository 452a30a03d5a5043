#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The haptics switch of the settings panel; the button's child 0 is the on mark.
class SettingsUI : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> hapticButton;

    void OnEnable() override;
    void HapticButtonClicked();
};
