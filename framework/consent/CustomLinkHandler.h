#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

// Opens the web address of the link under a click on its text in the in-app browser.
class CustomLinkHandler : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    platform::Ref<platform::Text> textElement;

    void Awake() override;
    void OnPointerClick(platform::PointerEventData& data) override;
};
