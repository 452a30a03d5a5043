#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The ADM1 cleaning panel: drags the cloth's handle, casting through the level manager's camera.
class ADM1TouchLimit : public TouchLimit {
public:
    static platform::Ref<ADM1TouchLimit> _instance;

    void Awake() override;

protected:
    platform::Camera* RayCamera() const override;
};
