#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

// Shows one set of objects while a rewarded video is available and another while none is.
class RWCheckSpinner : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> onRewardedObjects;
    std::vector<platform::Ref<platform::GameObject>> offRewardedObjects;

    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedAvailabilityChanged(bool hasRewarded);
};
