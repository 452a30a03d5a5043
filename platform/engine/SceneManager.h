#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

// Named scenes built by registered builders (what an editor would have authored).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);

    // Builds the scene at once (a single load first unloads the others). Throws for a name without a builder
    // or a builder that fails, leaving no part of the scene behind.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Reaches 0.9 at the next frame and loads at the one after, once scene activation is allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Loaded scenes plus the one holding objects kept across loads.
    static std::vector<Scene*> AllScenes();
    static Scene* DontDestroyOnLoadScene();
    static void DontDestroyOnLoad(GameObject* object);

    // Moves pending asynchronous operations one step (engine frame step).
    static void Step();
    static void Reset();
    static void MarkLoaded(Scene* scene);
};

} // namespace platform
