#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"

// The AMech2 mixer: its trigger counts the items dropped into it and closes the lid at the authored count (stage
// 0); holding the finger runs the mix, shaking the mixer with its button pressed, until it is done and the lid
// opens again (stage 1).
class Mixer : public platform::Behaviour {
public:
    static platform::Ref<Mixer> mixer;

    // Authored.
    int numberOfObjectsToPut = 0;
    platform::Ref<platform::Transform> kapak;
    platform::Ref<platform::Transform> button;
    platform::Ref<platform::Renderer> buttonMesh;
    platform::MaterialRef buttonKapaliMat;
    platform::MaterialRef buttonAcikMat;
    platform::Ref<platform::GameObject> buttonKapaliPos;
    platform::Ref<platform::GameObject> buttonAcikPos;
    platform::Ref<platform::GameObject> parlama;
    platform::Ref<platform::GameObject> openingSmoke;

    // Run time.
    std::vector<platform::Ref<platform::Transform>> objectsInside;
    float mixinRatio = 0;
    platform::Vector3 initialPos{0, 0, 0};
    bool mixFinished = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    void Mix();
    void Rest();
    platform::Routine CloseLid();
    platform::Routine OpenLid();
};
