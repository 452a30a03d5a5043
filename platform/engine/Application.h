/*
 * Declares static application state that callers read and write directly, without any notice of a
 * change.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GUIUtility.h"

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the app knows of itself and the device it runs on.
class Application {
public:
    static std::string version;
    static std::string identifier;
    static std::string productName;
    static RuntimePlatform platform;
    static std::string persistentDataPath;
    static int targetFrameRate;
    static NetworkReachability internetReachability;
    static bool isEditor;

    static void OpenURL(const std::string& url);
    // Refers to the live list: later OpenURL calls extend it and Reset empties it, so copy it to
    // keep a snapshot.
    static const std::vector<std::string>& OpenedURLs();
    static void Quit();
    static void Reset();
};

} // namespace platform
