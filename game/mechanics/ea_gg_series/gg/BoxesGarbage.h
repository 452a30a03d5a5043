#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// A garbage container (bin or box) with its lid and highlights; its trigger is on layer 2. The lid's state
// changes only when its 0.2 s turn ends: a close asked for while it opens is ignored, and so is the reverse.
class BoxesGarbage : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> MyPos;
    platform::Ref<platform::GameObject> kapak;
    float zrot = 0;
    platform::Ref<platform::GameObject> myFalseHightlight;
    platform::Ref<platform::GameObject> myRightHighlight;

    // Run time.
    bool iskapakacik = false;

    void KapakAc();
    void KapakKapat();
    void OpenHighlights(bool RightObject);
    void CloseMyHightLights();
    // Takes the dropped item in (waiting 0.2 s for a closed lid), hides it and counts it.
    void GetMyInside(platform::GameObject* obj);
};
