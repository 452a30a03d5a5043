/*
 * Builds, tracks and unloads scenes, with all state in one process-wide record. Immediate loads go
 * straight to Build, while asynchronous requests wait in a queue that Step advances and that ends
 * in the same Build or Unload. One more scene, held apart from the loaded list, keeps objects that
 * must outlive scene changes. The active scene is a plain pointer into the loaded list, so
 * unloading has to repoint it.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

namespace {

struct Pending {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    std::shared_ptr<AsyncOperation> op;
    // Number of Step passes that have seen this request.
    int steps = 0;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Outside the loaded list, so single loads and searches by name do not touch it.
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<Pending> pending;
    int nextHandle = 0;
};

SceneState& S() {
    static SceneState s;
    return s;
}

void DestroyScene(Scene* scene) {
    // Iterates over a copy, so changes to the scene's own list during destruction cannot disturb
    // the loop.
    auto roots = scene->GetRootGameObjects();
    for (auto* go : roots)
        Engine::DestroyImmediate(go);
}

Scene* CreateDefault() {
    auto& s = S();
    auto scene = std::make_unique<Scene>("Untitled", ++s.nextHandle);
    Scene* raw = scene.get();
    s.loaded.push_back(std::move(scene));
    s.active = raw;
    return raw;
}

void Unload(Scene* scene) {
    auto& s = S();
    DestroyScene(scene);
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == scene; });
    // Keeps the scene alive until the function returns, after the active pointer has been moved
    // off it.
    auto hold = std::move(*it);
    s.loaded.erase(it);
    if (s.active == scene)
        s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
}

void Unload(const std::string& name) {
    if (Scene* scene = SceneManager::GetSceneByName(name))
        Unload(scene);
}

Scene* Build(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    // Looked up before anything is unloaded, so an unknown name leaves the current scenes in
    // place.
    auto b = s.builders.find(name);
    if (b == s.builders.end())
        throw std::runtime_error("scene '" + name + "' has no builder");
    if (mode == LoadSceneMode::Single) {
        while (!s.loaded.empty())
            Unload(s.loaded.back().get());
    }
    auto scene = std::make_unique<Scene>(name, ++s.nextHandle);
    Scene* raw = scene.get();
    s.loaded.push_back(std::move(scene));
    // After a single load has unloaded everything this is null; after an additive load it is the
    // scene to return to.
    Scene* previous = s.active;
    // The new scene is active during its build, so a builder that asks for the active scene gets
    // this one.
    s.active = raw;
    {
        // The inner block closes this scope before the scene is marked loaded.
        Engine::BuildScope scope;
        try {
            b->second(*raw);
        } catch (...) {
            // A builder that fails leaves no half-built scene behind.
            Unload(raw);
            // Unload has just fallen back to the first loaded scene, which need not be the one
            // that was active before.
            if (previous)
                s.active = previous;
            throw;
        }
        // With no earlier active scene, an additive scene stays active.
        if (mode == LoadSceneMode::Additive && previous)
            s.active = previous;
    }
    SceneManager::MarkLoaded(raw);
    if (mode == LoadSceneMode::Single)
        s.active = raw;
    return raw;
}

void Finish(AsyncOperation& op) {
    // Progress and isDone are set first, so the completed handler sees a finished operation.
    op.progress = 1;
    op.isDone = true;
    if (op.completed)
        Guarded("scene operation completed handler", op.completed);
}

} // namespace

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}
bool SceneManager::HasBuilder(const std::string& name) {
    return S().builders.count(name) > 0;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    return Build(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    // Checked here so that the caller gets the exception, since Step only logs load failures.
    if (!HasBuilder(name))
        throw std::runtime_error("scene '" + name + "' has no builder");
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back(Pending{name, mode, false, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The name is resolved when Step runs; if no scene has it by then, the operation still
    // finishes.
    S().pending.push_back(Pending{name, LoadSceneMode::Additive, true, op});
    return op;
}

void SceneManager::Step() {
    auto& s = S();
    // Takes the queue away first, so requests made by builders or handlers during this pass go
    // into an empty queue and wait for the next Step.
    auto list = std::move(s.pending);
    s.pending.clear();
    std::vector<Pending> keep;
    for (auto& p : list) {
        ++p.steps;
        if (p.unload) {
            Unload(p.name);
            Finish(*p.op);
            continue;
        }
        // A load never builds on its first pass; from the second pass on it is held only by
        // allowSceneActivation.
        if (p.steps == 1) {
            p.op->progress = 0.9f;
            keep.push_back(std::move(p));
            continue;
        }
        if (!p.op->allowSceneActivation) {
            keep.push_back(std::move(p));
            continue;
        }
        try {
            Build(p.name, p.mode);
        } catch (const std::exception& e) {
            // A failed load is logged and still finishes, so callers waiting on the operation are
            // released and later requests run.
            Log::Error(std::string("Scene load failed: ") + e.what());
        }
        Finish(*p.op);
    }
    // Held loads go behind requests added during the pass.
    for (auto& p : keep)
        s.pending.push_back(std::move(p));
}

Scene* SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active)
        return CreateDefault();
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    // Compares addresses only, so a pointer that is not in the loaded list, including the kept
    // scene, is refused.
    for (auto& p : s.loaded)
        if (p.get() == scene) {
            s.active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& p : S().loaded)
        if (p->name() == name)
            return p.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(S().loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& l = S().loaded;
    return index >= 0 && index < static_cast<int>(l.size()) ? l[index].get() : nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    for (auto& p : S().loaded)
        out.push_back(p.get());
    if (S().kept)
        out.push_back(S().kept.get());
    return out;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.kept) {
        s.kept = std::make_unique<Scene>("DontDestroyOnLoad", ++s.nextHandle);
        MarkLoaded(s.kept.get());
    }
    return s.kept.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Ownership sits with the root, so the whole tree around the object moves.
    GameObject* root = object->transform()->root()->gameObject();
    Scene* from = root->scene_;
    Scene* kept = DontDestroyOnLoadScene();
    if (from == kept)
        return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [root](auto& p) { return p.get() == root; });
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    auto owned = std::move(*it);
    from->roots_.erase(it);
    root->scene_ = kept;
    root->RefreshTree();
    kept->roots_.push_back(std::move(owned));
}

void SceneManager::MarkLoaded(Scene* scene) {
    scene->loaded_ = true;
}

void SceneManager::Reset() {
    auto& s = S();
    // Dropped requests do not run their completed handlers. Builders and the handle counter
    // survive, so later scenes get fresh handles.
    s.pending.clear();
    while (!s.loaded.empty())
        Unload(s.loaded.back().get());
    if (s.kept) {
        DestroyScene(s.kept.get());
        s.kept.reset();
    }
    s.active = nullptr;
}

} // namespace platform
