#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/ui/RawImage.h"

// Reveals the character of a full gift box; the player takes it with a rewarded video or refuses it.
// The finished level stays hidden from the reveal on: the next level replaces it.
class GiftUnlockedPanel : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> shinyEffect;
    platform::Ref<platform::GameObject> RawImagePanelObjects;
    platform::Ref<platform::RawImage> RawImageCharUI;
    platform::Ref<platform::GameObject> unlockedText;
    platform::Ref<platform::GameObject> acceptButton;
    platform::Ref<platform::GameObject> rejectButton;
    platform::Ref<platform::Animator> charAnim;

    void OnEnable() override;

    void GIFTACCEPTED();
    void GIFTREJECTED();
    void DelayedCallAccepted();

private:
    platform::Routine Reveal();
};
