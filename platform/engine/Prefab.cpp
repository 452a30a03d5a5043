/*
 * Prefabs are kept by name in one process-wide map, and the Instantiate overloads share a single
 * path: open a build scope, create the root, run the builder, then run a placement step. The
 * overloads differ only in that last step, which does nothing, sets a world pose or calls the
 * caller's hook.
 */
#include "platform/engine/Prefab.h"

#include <map>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

std::map<std::string, Prefab>& Registry() {
    static std::map<std::string, Prefab> prefabs;
    return prefabs;
}

template <class Place> GameObject* Build(const Prefab& prefab, Transform* parent, Place&& place) {
    Engine::BuildScope scope;
    GameObject* root = prefab.ui ? GameObject::CreateUI(prefab.name, parent) : GameObject::Create(prefab.name, parent);
    try {
        if (prefab.build)
            prefab.build(*root);
        place(*root);
    } catch (...) {
        // The scope is declared outside the try block, so a failed tree is destroyed before the
        // scope ends.
        DestroyImmediate(root);
        throw;
    }
    return root;
}

} // namespace

void Prefab::Register(Prefab prefab) {
    // The key is a copy because the prefab holding the name is moved in the same call.
    auto key = prefab.name;
    Registry().insert_or_assign(std::move(key), std::move(prefab));
}

const Prefab* Prefab::Find(const std::string& name) {
    // Map nodes do not move, so a returned pointer survives later registrations; registering the
    // same name again overwrites the prefab behind it.
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, [](GameObject&) {});
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position, const Quaternion& rotation) {
    return Build(prefab, parent, [&](GameObject& root) {
        root.transform()->SetPosition(position);
        root.transform()->SetRotation(rotation);
    });
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, const std::function<void(GameObject&)>& beforeAwake) {
    return Build(prefab, parent, [&](GameObject& root) {
        if (beforeAwake)
            beforeAwake(root);
    });
}

} // namespace platform
