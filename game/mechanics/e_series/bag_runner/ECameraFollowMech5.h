#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// Keeps the runner's camera at its starting offset behind the character, eased, once the run starts.
class ECameraFollowMech5 : public platform::Behaviour {
public:
    static platform::Ref<ECameraFollowMech5> instance;

    platform::Ref<platform::Transform> player;
    // The camera it moves: the level's camera, which this component does not sit on.
    platform::Ref<platform::Transform> myCam;
    platform::Vector3 offset{0, 0, 0};
    bool started = false;

    void Awake() override;
    void LateUpdate() override;
    void GameStart();
};
