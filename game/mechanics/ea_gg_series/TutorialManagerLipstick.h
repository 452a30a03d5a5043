#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The GG levels' hint manager: ShowTutorial shows the stage's hint at once for at least 3 s; from then on it
// hides while the finger is down and returns after `maxtutorialtimeredge` s without a press. StopTutorials
// ends the loop and cancels a pending start.
class TutorialManagerLipstick : public platform::Behaviour {
public:
    TutorialManagerLipstick() : TutorialManagerLipstick("DelayedCall") {}

    // Authored.
    std::vector<platform::Ref<platform::GameObject>> _tutorials;
    float maxtutorialtimeredge = 1;
    // Which entry of _tutorials the running stage shows; set by the level's controller (empty: entry 0).
    std::function<int()> currentTutorial;

    // Run time.
    bool tutorialstart = false;
    float tutorialtimer = 0;
    bool isfirstopen = true;

    void Update() override;

    void ShowTutorial();
    void StopTutorials();
    // Shows the running stage's entry; hides nothing.
    void ShowCurrentTutorial();
    void closeAllTutorials();
    // The end of the first show's 3 s: the idle loop runs.
    void DelayedCall();

protected:
    explicit TutorialManagerLipstick(std::string delayedName) : delayedName_(std::move(delayedName)) {}

private:
    std::string delayedName_;
};
