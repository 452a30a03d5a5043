/*
 * A scene is a named, numbered container that owns the roots of its object trees. Friend classes
 * move ownership in and out of the root list directly, while other code gets read access.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: owns its root objects.
class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // The order of this list is the sibling order of the root objects.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    int handle_;
    // Set through SceneManager::MarkLoaded once a build has succeeded.
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace platform
