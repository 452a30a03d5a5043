#pragma once

#include <memory>
#include <string>
#include <vector>

#include "autoplay/LevelPlayer.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// One level family: the prefab name its catalogue entries give, the builder of its level object, its player,
// and how many stages its levels have (the catalogue refuses an entry with another stagesCount).
struct LevelFamily {
    std::string prefabName;
    void (*build)(platform::GameObject& root);
    std::unique_ptr<LevelPlayer> (*makePlayer)();
    int stages;
};

template <class Player> std::unique_ptr<LevelPlayer> MakePlayer() {
    return std::make_unique<Player>();
}

// The one table of level families, one row per family in autoplay/LevelTable.cpp. `beautycare play`, the level
// table test and the level benchmark all read it. A new family adds: its controller library (one line in
// content/levels/CMakeLists.txt), its builder (content/levels/<family>.h/.cpp, on content/shared), its player
// (autoplay/<Family>Player.h/.cpp, on the gestures), its row and two includes in LevelTable.cpp and its entry in
// content/levels/catalogue.json; the level table test and the benchmark then take it on their own.
class LevelFamilies {
public:
    static const std::vector<LevelFamily>& All();
    // The family of a prefab name, or none.
    static const LevelFamily* Find(const std::string& prefabName);
    // Registers every family's builder as its prefab, its player and its stage count; before the catalogue is
    // loaded.
    static void Register();
};

} // namespace autoplay
