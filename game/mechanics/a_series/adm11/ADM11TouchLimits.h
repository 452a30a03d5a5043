#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The ADM11 panel: drags the cloth's handle, casting through the level manager's camera.
class ADM11TouchLimits : public TouchLimit {
public:
    static platform::Ref<ADM11TouchLimits> _instance;

    void Awake() override;

protected:
    platform::Camera* RayCamera() const override;
};
