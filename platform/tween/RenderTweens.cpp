/*
 * Builds tweens of material properties and of a camera's field of view out of a PropertyTweener
 * and a pair of lambdas. Each tween gets its target and a lifetime token before it is handed to
 * Tweens::Start. The lambdas hold raw pointers, so they must not run once the target is gone.
 */
#include "platform/tween/RenderTweens.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {

constexpr const char* kMainColor = "_Color";

// Shared path of the material tweens. The callers build their lambdas before the null check here,
// which is harmless because a null pointer is only captured, not used, before the throw.
template <class T>
Tween OnMaterial(const MaterialRef& material, std::function<T()> get, std::function<void(const T&)> set, T to,
                 float duration) {
    if (!material)
        throw NullReference("Material", "");
    auto core = std::make_shared<PropertyTweener<T>>(std::move(get), std::move(set), to, duration);
    // A weak reference, so that the tween does not keep the material alive by itself.
    core->SetTarget(material.get(), std::weak_ptr<const void>(material));
    return Tweens::Start(core);
}

} // namespace

Tween DOColor(const MaterialRef& material, const Color& to, float duration) {
    return DOColor(material, to, kMainColor, duration);
}

Tween DOColor(const MaterialRef& material, const Color& to, const std::string& property, float duration) {
    Material* m = material.get();
    return OnMaterial<Color>(
        material, [m, property] { return m->GetColor(property); },
        [m, property](const Color& c) { m->SetColor(property, c); }, to, duration);
}

Tween DOFade(const MaterialRef& material, float to, float duration) {
    return DOFade(material, to, kMainColor, duration);
}

Tween DOFade(const MaterialRef& material, float to, const std::string& property, float duration) {
    Material* m = material.get();
    return OnMaterial<float>(
        material, [m, property] { return m->GetColor(property).a; },
        [m, property](const float& a) {
            // The colour is read again at each step, so changes made to red, green or blue
            // meanwhile, by a DOColor for example, are not overwritten with old values.
            Color c = m->GetColor(property);
            c.a = a;
            m->SetColor(property, c);
        },
        to, duration);
}

Tween DOFloat(const MaterialRef& material, float to, const std::string& property, float duration) {
    Material* m = material.get();
    return OnMaterial<float>(
        material, [m, property] { return m->GetFloat(property); },
        [m, property](const float& v) { m->SetFloat(property, v); }, to, duration);
}

Tween DOFieldOfView(Camera* camera, float to, float duration) {
    if (!camera)
        throw NullReference("Camera", "");
    auto core = std::make_shared<PropertyTweener<float>>(
        [camera] { return camera->fieldOfView; }, [camera](const float& v) { camera->fieldOfView = v; }, to, duration);
    // The camera is a plain pointer, so its Life() token takes the place of the material's weak
    // pointer.
    core->SetTarget(camera, camera->Life());
    return Tweens::Start(core);
}

} // namespace platform
