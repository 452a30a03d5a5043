#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The AMech2 idle hints: the running stage's hint shows as its moves end and after 90 idle frames, and a touch
// hides it only once it has shown for 1 s. The bar of each hold stage opens with its first hint.
class TutorialHandAnim : public platform::Behaviour {
public:
    static platform::Ref<TutorialHandAnim> tutorials;

    // Authored.
    platform::Ref<platform::GameObject> mixerKoymaTutorial;
    platform::Ref<platform::GameObject> mixerMixTutorial;
    platform::Ref<platform::GameObject> dokmeTutorial;
    platform::Ref<platform::GameObject> pressTutorial;

    void Awake() override;
    void Update() override;

    void OpenTutorial();
    void CloseTutorial();

private:
    IdleHint idle{*this, IdleHint::Form::Component, 1};
    // The stage whose bar was opened last: a bar opens once per stage, not with every re-shown hint.
    int barStage_ = -1;
};
