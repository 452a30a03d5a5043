#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The ADM5 panel: drags the brush, casting through the level manager's camera.
class ADM5TouchLimit : public TouchLimit {
public:
    static platform::Ref<ADM5TouchLimit> _instance;

    void Awake() override;

protected:
    platform::Camera* RayCamera() const override;
};
