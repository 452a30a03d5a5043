#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/tween/Tween.h"

// The wrap film's idle wobble: while enabled, blend shape 5 of its skinned mesh swings from `value` to 15 and
// back every 0.5 s; disabled, the wobble stops and the shape rests at 0.
class jelatinStartAnim : public platform::Behaviour {
public:
    platform::Tween jelatinanim;
    float value = 0;

    void OnEnable() override;
    void OnDisable() override;
};
