/*
 * Maps prefab names to player factories; Create runs the factory anew, so it keeps no player
 * itself.
 */
#include "autoplay/LevelPlayer.h"

#include <map>

namespace autoplay {

namespace {
std::map<std::string, LevelPlayers::Factory>& Registry() {
    // Built on first use, so it is ready whichever file registers first.
    static std::map<std::string, LevelPlayers::Factory> factories;
    return factories;
}
} // namespace

void LevelPlayers::Register(const std::string& prefabName, Factory factory) {
    // A repeated name replaces the earlier factory.
    Registry()[prefabName] = std::move(factory);
}

std::unique_ptr<LevelPlayer> LevelPlayers::Create(const std::string& prefabName) {
    auto it = Registry().find(prefabName);
    return it == Registry().end() ? nullptr : it->second();
}

} // namespace autoplay
