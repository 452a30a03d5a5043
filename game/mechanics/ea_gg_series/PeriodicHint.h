#pragma once

#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The ea levels' hint loop, kept by the component that owns the hint: a check `firstDelay` s after Begin and
// then every `period` s while `running()` holds shows the hint exactly while `fingerDown()` is false; the first
// check after the stage hides it and stops. Pressed hides it once the loop has begun; Stop cancels the next check.
class PeriodicHint {
public:
    // `callName`: the owner's delayed call that runs the check (TutorialControl, Tutorial2Control...).
    PeriodicHint(platform::Behaviour& owner, std::string callName);

    platform::Ref<platform::GameObject> hint;
    float period = 1;
    std::function<bool()> running;
    std::function<bool()> fingerDown;
    // The loop has begun: a press hides the hint.
    bool Istutorial = false;

    void Begin(float firstDelay = 3);
    // A press or a held frame.
    void Pressed();
    void Stop();

private:
    void Check();

    platform::Behaviour& owner_;
    std::string callName_;
};
