/*
 * Builds and tears down the tree of scene objects, where a parent's child list or a scene's root
 * list holds the owning pointer to each object. Creation links the new object to its owner and
 * then refreshes the tree, which derives scene and effective activity from the parent downwards.
 * Activity changes go through the same refresh, and the engine hears of them only when the
 * effective state flips. Lookups walk the scenes' roots depth first and see active objects only.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"

namespace platform {

GameObject::GameObject(const std::string& name, bool rect) {
    Object::SetName(name);
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // The transform is wired by hand because Attach is not used here; it takes the first slot in
    // components_, and removal refuses it.
    t->gameObject_ = this;
    t->Object::SetName(name);
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Marked dead first, so a Ref to this object already reads as null while its children and
    // components are being destroyed.
    MarkDead();
    children_.clear();
    // Popping from the back destroys the newest component first and leaves the transform until
    // last.
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::SetName(const std::string& n) {
    Object::SetName(n);
    for (auto& c : components_)
        c->Object::SetName(n);
}

GameObject* GameObject::CreateWith(const std::string& name, Transform* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, rect));
    GameObject* go = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        go->parent_ = p;
        p->children_.push_back(std::move(owned));
    } else {
        Scene* s = SceneManager::GetActiveScene();
        go->scene_ = s;
        s->roots_.push_back(std::move(owned));
    }
    go->RefreshTree();
    return go;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateWith(name, parent, false);
}
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    return CreateWith(name, parent, true);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // Owner and name must be set before Engine::Attached, which may wake the behaviour at once.
    c->gameObject_ = this;
    c->Object::SetName(name());
    Component* raw = c.get();
    components_.push_back(std::move(c));
    StructureChanged();
    if (auto* b = dynamic_cast<Behaviour*>(raw))
        Engine::Attached(b);
}

bool GameObject::Owns(const Component* c) const {
    return std::any_of(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
}

bool GameObject::RemoveComponent(Component* c) {
    if (c == transform_ || !Owns(c))
        return false;
    Engine::DestroyImmediate(c);
    return true;
}

void GameObject::EraseComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end() || c == transform_)
        return;
    // Keeps the component alive until the function returns, so its destructor runs after the list
    // has been closed up.
    auto hold = std::move(*it);
    components_.erase(it);
}

void GameObject::RemoveFromOwner() {
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [this](auto& p) { return p.get() == this; });
    if (it == owner.end())
        return;
    // The object dies when this local goes out of scope, so a caller must not touch it after the
    // call unless it was missing from the owner's list.
    auto hold = std::move(*it);
    owner.erase(it);
}

void GameObject::RefreshTree() {
    if (parent_)
        scene_ = parent_->scene_;
    // Reads the parent's finished flag, hence parents before children: an object with activeSelf_
    // true under an inactive parent gets false.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    transform_->hiddenRect_ = transform_->rect_ && !activeInHierarchy_;
    for (auto& c : children_)
        c->RefreshTree();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshTree();
    bool now = activeInHierarchy();
    // Layout skips hidden branches, so a shown one is brought up to date before anything reads it.
    if (active)
        if (auto* rect = transform()->AsRect())
            rect->SyncTree();
    // Under an inactive parent both was and now are false, so only activeSelf_ changes and the
    // engine is not told.
    if (was && !now)
        Engine::Deactivated(this);
    else if (!was && now)
        Engine::Activated(this);
}

Scene* GameObject::scene() const {
    return scene_;
}

namespace {
GameObject* FindIn(GameObject* go, const std::function<bool(GameObject*)>& match) {
    // An inactive object hides its whole branch from the search.
    if (!go->activeInHierarchy())
        return nullptr;
    if (match(go))
        return go;
    for (auto& ch : go->children())
        if (auto* r = FindIn(ch.get(), match))
            return r;
    return nullptr;
}
void FindAllIn(GameObject* go, const std::function<bool(GameObject*)>& match, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy())
        return;
    // A match does not end the descent; matching descendants are added after it.
    if (match(go))
        out.push_back(go);
    for (auto& ch : go->children())
        FindAllIn(ch.get(), match, out);
}
GameObject* FindFirst(const std::function<bool(GameObject*)>& match) {
    for (Scene* s : SceneManager::AllScenes())
        for (auto& root : s->roots())
            if (auto* r = FindIn(root.get(), match))
                return r;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(const std::string& name) {
    return FindFirst([&](GameObject* g) { return g->name() == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](GameObject* g) { return g->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* s : SceneManager::AllScenes())
        for (auto& root : s->roots())
            FindAllIn(
                root.get(), [&](GameObject* g) { return g->tag() == tag; }, out);
    return out;
}

} // namespace platform
