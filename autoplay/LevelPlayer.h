#pragma once

#include <functional>
#include <memory>
#include <string>

#include "autoplay/Finger.h"

namespace autoplay {

// Plays one level object through the finger, reading only the level's public state.
class LevelPlayer {
public:
    virtual ~LevelPlayer() = default;
    // One frame while no meta screen holds the game and the finger is free.
    virtual void Step(Finger& finger) = 0;
};

// The players of the level families, by the prefab name of their level object.
class LevelPlayers {
public:
    using Factory = std::function<std::unique_ptr<LevelPlayer>()>;

    static void Register(const std::string& prefabName, Factory factory);
    // A new player for the family, or none when the family has no player.
    static std::unique_ptr<LevelPlayer> Create(const std::string& prefabName);
};

} // namespace autoplay
