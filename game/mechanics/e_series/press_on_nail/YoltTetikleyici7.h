#pragma once

#include "platform/engine/Behaviour.h"

// The press-on nail's silhouette trigger: tells the level while a charm lies over it.
class YoltTetikleyici7 : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
