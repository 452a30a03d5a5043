#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

// The physics and shadows its levels are made for: shadow distance 150 and gravity (0, -30, 0) while its object
// is active; what was set before comes back when it becomes inactive.
class YoltProjectSetting : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Vector3 gravityBefore_{0, -9.81f, 0};
    float shadowDistanceBefore_ = 0;
};
