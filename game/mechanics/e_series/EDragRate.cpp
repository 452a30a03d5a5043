/*
 * Turns a drag's pixels into progress by the share of the screen they cover, so one gesture counts
 * alike at different resolutions.
 */
#include "game/mechanics/e_series/EDragRate.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/engine/Screen.h"

namespace {
constexpr float ReferenceHeight = 1080;
constexpr float Scale = 0.015f;
} // namespace

float EDragRate::Step(float delta, float k) {
    // At height 2160 a delta of 100 gives 0.5 × 100 × 0.015 = 0.75.
    float scaled = ReferenceHeight / static_cast<float>(platform::Screen::height) * delta * Scale;
    return static_cast<float>(platform::Time::deltaTime) * std::fabs(scaled) * k;
}

float EDragRate::RunnerStep(float deltaX) {
    return ReferenceHeight / static_cast<float>(platform::Screen::width) * deltaX * Scale;
}
