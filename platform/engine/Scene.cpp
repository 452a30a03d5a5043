/*
 * A scene holds its root objects through unique pointers and hands out plain pointers that own
 * nothing.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace platform {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() {
    // Destroys the roots from last to first, an order that vector destruction does not promise.
    while (!roots_.empty())
        roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

} // namespace platform
