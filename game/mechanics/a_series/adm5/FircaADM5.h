#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// The ADM5 brush: while the finger is down its variant's clip plays and dust flies; every dirt piece its
// trigger meets goes, and once all but five are gone the level's cleaning ends.
class FircaADM5 : public platform::Behaviour {
public:
    // Authored.
    // Parent of the dirt pieces, each with a collider.
    platform::Ref<platform::Transform> cleanChecker;
    platform::Ref<platform::GameObject> particleToz;

    // Run time.
    platform::Ref<platform::Animation> myAnim;
    int cleanedNo = 0;
    float ratio = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The shown variant drives the brushing clip from now on.
    void FircaSec(platform::GameObject& tool);
    // Pieces to brush away before the box is clean.
    int PiecesToClean() const;

private:
    void SetDust(bool on);
};
