#pragma once

#include <functional>
#include <string>

namespace platform {
class GameObject;
}

namespace content {

// Registers the builder of the start scene "ZorvMainScene": the container object, the framework's entry
// object with its installers, and the loading screen with the popup parent and the popup templates.
// `moreInstallers` may add installer components to the entry object before the one that creates the handler;
// tests also build it under another name.
void RegisterStartScene(std::function<void(platform::GameObject& entry)> moreInstallers = nullptr,
                        const std::string& sceneName = "ZorvMainScene");

} // namespace content
