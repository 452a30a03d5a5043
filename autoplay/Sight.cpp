/*
 * Projects world points through the main camera and scales lengths to the screen.
 */
#include "autoplay/Sight.h"

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

namespace autoplay {

using namespace platform;

Vector3 Sight::ScreenOf(const Vector3& world) {
    auto camera = Camera::main();
    // Without a camera the depth of -1 makes OnScreen false.
    return camera ? camera->WorldToScreenPoint(world) : Vector3(0, 0, -1);
}

bool Sight::OnScreen(const Vector3& world) {
    Vector3 p = ScreenOf(world);
    // The far edges are outside: at width 1080, x = 1080 is off screen.
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width) &&
           p.y < static_cast<float>(Screen::height);
}

bool Sight::Shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

Vector2 Sight::At(float x, float y) {
    return {x * static_cast<float>(Screen::width), y * static_cast<float>(Screen::height)};
}

float Sight::Pixels(float at1920) {
    // On a screen 960 high, 40 becomes 20.
    return at1920 * static_cast<float>(Screen::height) / 1920.0f;
}

} // namespace autoplay
