#pragma once

#include <functional>

namespace platform {

// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    // While false, a load holds at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

} // namespace platform
