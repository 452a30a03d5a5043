#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace platform {

class Camera;

// Tweens of a material's colours and floats by property name (a renderer's slot i is
// renderer->materials()[i]); the material is the target and the tween ends quietly once nothing
// else holds it. A null material or camera throws NullReference.
Tween DOColor(const MaterialRef& material, const Color& to, float duration);
Tween DOColor(const MaterialRef& material, const Color& to, const std::string& property, float duration);
// The alpha of a colour alone.
Tween DOFade(const MaterialRef& material, float to, float duration);
Tween DOFade(const MaterialRef& material, float to, const std::string& property, float duration);
Tween DOFloat(const MaterialRef& material, float to, const std::string& property, float duration);

Tween DOFieldOfView(Camera* camera, float to, float duration);

} // namespace platform
