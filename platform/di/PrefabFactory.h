#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace platform {

// Injects every Injectable component of the object and its children.
void InjectGameObject(DiContainer& container, GameObject* root);

// Creates objects from a prefab; the container injects their components before they wake.
template <class T> class PrefabFactory {
public:
    PrefabFactory(DiContainer& container, Prefab prefab) : container_(container), prefab_(std::move(prefab)) {}
    Ref<T> Create(Transform* parent = nullptr) {
        GameObject* go = Instantiate(prefab_, parent, [this](GameObject& g) { InjectGameObject(container_, &g); });
        return go->GetComponent<T>();
    }

private:
    DiContainer& container_;
    Prefab prefab_;
};

} // namespace platform
