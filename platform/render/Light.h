/*
 * Holds a light component's publicly writable settings and their defaults, without any range
 * checks.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {

// Spot is 0, so a zero-initialised value differs from Light's Directional default.
enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A light source's settings (nothing is lit).
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
};

} // namespace platform
