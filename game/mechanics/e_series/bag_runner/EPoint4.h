#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/routine/Routine.h"

// An item on the runner's track: the character running into it sticks it to the bag's nearest free slot, which it
// follows leaning with the swerves; in the end zone it is thrown along an arc to an end position and falls there.
class EPoint4 : public platform::Behaviour {
public:
    bool tutuldu = false;
    // Its slot, then its end position; none when no slot or end position was free.
    platform::Ref<platform::Transform> takipTransform;
    bool firlatilior = false;
    bool bitti = false;
    // Flight speed, random between 1 and 6.
    float speed = 1;
    bool once1 = false;
    // No longer follows its slot.
    bool son = false;
    float time = 0;
    platform::Vector3 start{0, 0, 0};

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter(platform::Collision& collision) override;

    // Starts the throw, once.
    void FirlatSon();

private:
    platform::Routine Throw();
    void Follow(float dt);
    void Fly(float dt);
};
