#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/events/Event.h"

// The cleaning cloth: follows its target, counts the spots it wipes, fills the level bar, and tells its level
// once when the N-th spot is wiped.
class Ortu : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> ortuTakipTarget;
    bool isADM11 = false;
    // The cloth belongs to ADM12 (neither flag: ADM1); only its level's `cleaned` handler differs.
    bool isADM12 = false;
    // N, the spots to wipe; 0 means DefaultToBeCleaned.
    int noToBeCleaned = 0;
    static constexpr int DefaultToBeCleaned = 75;

    // Run time.
    platform::Vector3 firstPos{0, 0, 0};
    int cleanedNo = 0;
    // The N-th spot was wiped; the owning level manager ends its cleaning stage.
    platform::Event<> cleaned;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
