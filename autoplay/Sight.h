#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace autoplay {

// What a person sees of the level: where things are on the screen, through the main camera.
class Sight {
public:
    // The screen point of a world point; z is its depth in front of the camera (negative behind it).
    static platform::Vector3 ScreenOf(const platform::Vector3& world);
    static platform::Vector2 PointOf(const platform::Vector3& world) { return platform::Vector2(ScreenOf(world)); }
    // In front of the camera and inside the screen.
    static bool OnScreen(const platform::Vector3& world);
    // The object exists and is shown.
    static bool Shown(const platform::Ref<platform::GameObject>& object);
    // The point at fractions of the screen's width and height.
    static platform::Vector2 At(float x, float y);
    // A length in pixels of a screen 1920 high, on this screen.
    static float Pixels(float at1920);
};

} // namespace autoplay
