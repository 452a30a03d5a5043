#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"

// Small builders for authored user-interface objects.
namespace content::ui {

platform::RectTransform* RectOf(platform::GameObject* go);
// A rectangle of the given size at an anchored position in its parent.
platform::GameObject* Panel(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                            platform::Vector2 position = {0, 0});
// A rectangle filling its parent's.
platform::GameObject* FullScreen(const std::string& name, platform::Transform* parent);
// A decoration: it never takes the pointer.
platform::Image* Picture(platform::GameObject* go, platform::Color color);

} // namespace content::ui
