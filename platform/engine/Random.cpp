/*
 * All draws come from one shared generator that starts with seed 0, so the same seed and the same
 * order of calls give the same values.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <random>

namespace platform {

namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(0);
    return gen;
}
} // namespace

void Random::InitState(unsigned seed) {
    Gen().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    return min + (max - min) * value();
}

float Random::value() {
    return static_cast<float>(Gen()() / static_cast<double>(std::mt19937::max()));
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.f, 1.f), a = Range(0.f, 2 * Mathf::PI);
    float r = std::sqrt(1 - z * z);
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() {
    // The cube root spreads points evenly by volume: a draw of 0.125 gives radius 0.5, which
    // encloses an eighth of the sphere.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    // The square root does the same for area: a draw of 0.25 gives radius 0.5.
    float a = Range(0.f, 2 * Mathf::PI), r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

} // namespace platform
