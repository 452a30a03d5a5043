#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"

// The eye look-at: while the tool is on this eye the eye looks at `target`, otherwise it faces world −z; once
// the level's eye work is over it closes itself 0.2 s later. The owning manager binds its flags when it becomes
// active: ADM12 (`isScene12`) `isOnFace` and `isCleanFin`; ADM10 `isOnSagGoz` (right eye, `isSagGoz`) or
// `isOnSolGoz`, finished when both `isSagGozFin` and `isSolGozFin` are set.
class GozTakip : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> target;
    bool isSagGoz = false;
    bool isScene12 = false;

    // Bound by the owning manager.
    std::function<bool()> toolOnEye;
    std::function<bool()> finished;

    // Run time.
    bool once = false;

    void Update() override;
    // Faces world −z, shows the parent's renderer again and hides the eye.
    void CloseGoz();
};
