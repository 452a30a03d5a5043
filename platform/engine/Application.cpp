/*
 * Keeps process-wide application settings in static members, along with a list of opened URLs.
 * OpenURL writes a journal entry and appends to that list, while Quit hands over to the engine.
 * Engine::Shutdown calls Reset to bring the starting values back.
 */
#include "platform/engine/Application.h"

#include "platform/base/Journal.h"
#include "platform/engine/Engine.h"

namespace platform {

std::string Application::version = "1.0.0";
std::string Application::identifier = "com.beautycare.game";
std::string Application::productName = "Beauty Care";
RuntimePlatform Application::platform = RuntimePlatform::Android;
std::string Application::persistentDataPath;
int Application::targetFrameRate = -1;
NetworkReachability Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
bool Application::isEditor = false;

namespace {
std::vector<std::string>& Urls() {
    static std::vector<std::string> urls;
    return urls;
}
} // namespace

void Application::OpenURL(const std::string& url) {
    Journal::Record("app", "OpenURL", {{"url", url}});
    Urls().push_back(url);
}
const std::vector<std::string>& Application::OpenedURLs() {
    return Urls();
}
void Application::Quit() {
    Engine::Quit();
}

void Application::Reset() {
    // These repeat the static initialisers above. Change a default in both places, or the state
    // after a shutdown differs from that of a fresh process.
    version = "1.0.0";
    identifier = "com.beautycare.game";
    productName = "Beauty Care";
    platform = RuntimePlatform::Android;
    persistentDataPath.clear();
    targetFrameRate = -1;
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    isEditor = false;
    Urls().clear();
    GUIUtility::systemCopyBuffer.clear();
}

} // namespace platform
