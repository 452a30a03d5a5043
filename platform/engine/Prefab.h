#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform {

// A named builder of an object tree: what an editor would have authored as a prefab.
class Prefab {
public:
    std::string name;
    std::function<void(GameObject& root)> build;
    // The root carries a rectangle transform (user-interface prefabs).
    bool ui = false;

    // Registered prefabs stay for the rest of the process, like scene builders; a second one of a name replaces it.
    static void Register(Prefab prefab);
    // The registered prefab of that name, or nullptr.
    static const Prefab* Find(const std::string& name);
};

// Builds a fresh copy under `parent` (at the root of the active scene without one). Its behaviours wake once
// the builder has set every authored field; a builder that throws leaves nothing behind.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// The same, placed at a world position and rotation before anything wakes.
GameObject* Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position, const Quaternion& rotation);
// The same, with a hook that runs after the build and before Awake (injection).
GameObject* Instantiate(const Prefab& prefab, Transform* parent, const std::function<void(GameObject&)>& beforeAwake);

} // namespace platform
