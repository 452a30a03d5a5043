#pragma once

#include "game/mechanics/shared/TouchLimit.h"

// The ADM12 panel: drags the brush holder over the face, casting through the level manager's camera.
class ADM12TouchLimits : public TouchLimit {
public:
    static platform::Ref<ADM12TouchLimits> _instance;

    void Awake() override;

protected:
    platform::Camera* RayCamera() const override;
};
