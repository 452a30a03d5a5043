#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/ui/RawImage.h"

// Reveals the character of a full gift box; the player takes it with a rewarded video or refuses it.
// The finished level is hidden during the reveal and shown again with the answer, before the next level
// replaces it. Each opening takes one answer: the first that arrives ends the other path.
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

    // Which opening is on screen: an answer asked for in an earlier one is dropped.
    int Opening() const { return opening_; }
    bool Answered() const { return answered_; }

private:
    platform::Routine Reveal();

    int opening_ = 0;
    bool answered_ = false;
};
