/*
 * Declares the node of the scene tree together with the component lookups that work on it.
 * AddComponent builds a component and hands it to Attach, which takes ownership and informs the
 * Engine about behaviours. The lookup templates scan live components here, down the children or up
 * the parents, and return weak Ref handles, empty when nothing matches. Templates that need the
 * complete GameObject or Scene type are defined below the class.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;

// A scene object: name, tag, layer, active switch, components and children (owned, in sibling order).
class GameObject : public Object {
public:
    // A new object under `parent`, or at the root of the active scene.
    static GameObject* Create(const std::string& name = "New Game Object", Transform* parent = nullptr);
    // The same with a rectangle transform (UI objects).
    static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
    ~GameObject() override;

    void SetName(const std::string& n) override;
    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Scene* scene() const;

    // The object owns the new component; the returned pointer is only borrowed. On an active
    // object a behaviour has already been woken when this returns, so fields set through the
    // pointer come too late for Awake unless an Engine::BuildScope is open.
    template <class T, class... A> T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Destroys one of its components at once (OnDisable and OnDestroy for a behaviour); not the transform.
    bool RemoveComponent(Component* c);

    // Gives the first live match in the order of adding; a component marked dead but not yet
    // erased is skipped.
    template <class T> Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive())
                return Ref<T>(t);
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive())
                out.emplace_back(t);
        return out;
    }
    // Checks this object before its children, depth first, so a match below the first child wins
    // over one on the second child. Without includeInactive, an inactive object ends the search of
    // its branch.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return {};
        if (auto r = GetComponent<T>())
            return r;
        for (auto& ch : children_)
            if (auto r = ch->GetComponentInChildren<T>(includeInactive))
                return r;
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Starts at this object itself and does not look at active state.
    template <class T> Ref<T> GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto r = g->GetComponent<T>())
                return r;
        return {};
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }

    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T> static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    GameObject(const std::string& name, bool rect);
    static GameObject* CreateWith(const std::string& name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> c);
    bool Owns(const Component* c) const;
    void EraseComponent(Component* c);
    // Takes this object out of its parent or scene, which destroys it.
    void RemoveFromOwner();
    // Brings the cached active state and the scene of this subtree in line with its parent.
    void RefreshTree();
    // Appends an object's matches before those of its children, all into the caller's list.
    template <class T> void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        auto mine = GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
        for (auto& ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached by RefreshTree: true only when this switch and those of all ancestors are on. With
    // the switch on under a switched-off parent, activeSelf_ is true and this is false.
    bool activeInHierarchy_ = true;
    // Points to the first entry of components_; the constructor sets it, and RemoveComponent and
    // EraseComponent both refuse to take it out.
    Transform* transform_ = nullptr;
    // Not owning; null for an object at the root of a scene, whose root list then owns it.
    GameObject* parent_ = nullptr;
    // Follows the parent's scene through RefreshTree.
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T> Ref<T> Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

} // namespace platform

#include "platform/engine/SceneManager.h"

namespace platform {
// Tries the scenes, then their roots, in order, and stops at the first match.
template <class T> Ref<T> GameObject::FindObjectOfType(bool includeInactive) {
    for (Scene* s : SceneManager::AllScenes())
        for (auto& root : s->roots())
            if (auto r = root->GetComponentInChildren<T>(includeInactive))
                return r;
    return {};
}
template <class T> std::vector<Ref<T>> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> out;
    for (Scene* s : SceneManager::AllScenes())
        for (auto& root : s->roots()) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
    return out;
}
} // namespace platform
