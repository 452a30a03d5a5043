#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The AMech2 press: held, its head goes down onto the filled box and presses the filling; 1 s after it reached
// the bottom it goes back up by itself, and once up the level ends.
class PressMachine : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> pressUc;
    platform::Ref<platform::Transform> pressUcStartPos;
    platform::Ref<platform::Transform> pressUcLastPos;
    platform::Ref<platform::GameObject> dolmusKum;
    platform::Ref<platform::GameObject> presliKum;

    // Run time.
    bool isAtLastPoint = false;
    bool isBack = false;
    bool canGoBack = false;
    bool finOnce = false;
    float fillLastValue = 0;

    void Update() override;

private:
    void Press();
    void GoBack();
};
