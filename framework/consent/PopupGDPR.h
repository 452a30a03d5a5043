#pragma once

#include "framework/common/ZorvPopup.h"
#include "framework/consent/CustomUIToggle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The consent popup: an age switch that gates closing, a consent switch whose state becomes both the ads and
// the analytics consent, and linked text.
class PopupGDPR : public ZorvPopup {
public:
    platform::Ref<platform::Text> contentText;
    platform::Ref<platform::Text> headerText;
    platform::Ref<platform::Button> okButton;
    platform::Ref<CustomUIToggle> overFifteenToggle;
    platform::Ref<CustomUIToggle> consentConfirmToggle;
    platform::Ref<platform::GameObject> warningText;
    platform::SpriteRef buttonEnabledSprite;
    platform::SpriteRef buttonDisabledSprite;
    bool isOverFifteen = false;
    bool isConsentGiven = false;

    void Init() override;
    void DetermineButtonStatus();
    void OverFifteenToggleOnValueChanged(bool isEnabled);
    void ConsentConfirmToggleOnValueChanged(bool isEnabled);
    void OnOkButtonTap();
};
