#pragma once

#include "game/mechanics/shared/IdleHint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The ADM1 idle hint: the running stage's hint hand shows once the finger has rested for 90 frames.
class TutorialADM1 : public platform::Behaviour {
public:
    static platform::Ref<TutorialADM1> tutorials;

    // Authored.
    platform::Ref<platform::GameObject> strachTutorial;
    platform::Ref<platform::GameObject> cleanTutorial;
    platform::Ref<platform::GameObject> surmeTutorial;
    platform::Ref<platform::GameObject> eritmeTutorial;
    platform::Ref<platform::GameObject> dokmeTutorial;

    // Run time.
    IdleHint idle{*this, IdleHint::Form::Component, 2};

    void Awake() override;
    void Update() override;

    void OpenTutorial();
    void CloseTutorial();
};
