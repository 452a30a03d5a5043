#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The idle hint of the A-series levels: counts the frames the finger rests, shows the running stage's hint and
// lets a press close it only once its close delay, armed the first time each stage's hint shows, has passed.
// The embedded form (kept by a manager) shows at the 60th idle frame and closes by resetting the count; the
// component form shows from the 90th frame on, counting 90 to 119 while it rests, and a press resets the count.
class IdleHint {
public:
    enum class Form { Embedded, Component };

    IdleHint(platform::Behaviour& owner, Form form, float closeDelay);

    std::vector<platform::Ref<platform::GameObject>> hints;
    float tutorialTimer = 0;
    bool tutorialKapanabilir = false;
    int oldStageNo = -1;

    // One frame of counting; true when the running stage's hint is due this frame.
    bool Count(bool held);
    // Arms the close delay once per stage index and shows hint `index` alone.
    void Show(int index, int stageIndex);
    // Hides every hint, once closable.
    void Close();
    // Level end: every hint closed for good.
    void Finish();

private:
    platform::Routine ArmClose();

    platform::Behaviour& owner_;
    Form form_;
    float closeDelay_;
};
