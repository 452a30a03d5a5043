#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The ea drag panel (glass repair, eye pencil): the template with locked axes from initialpositionsForObject's
// local position; in pencil mode (`kalemtiras`) the limited object is held at world z = `Zpos` and never turned.
class Eatouch_new : public TouchLimit {
public:
    static platform::Ref<Eatouch_new> _instance;

    // Authored.
    bool kalemtiras = false;
    float Zpos = 0;

    // Run time, listed with the panel's fields; no step uses them.
    platform::Vector3 finalPos{0, 0, 0};
    platform::Quaternion finalRot{1, 0, 0, 0};

    Eatouch_new();
    void Awake() override;

protected:
    platform::Vector3 Limited(const platform::Vector3& position) const override;
    void Turn() override;
};
