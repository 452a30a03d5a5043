#pragma once

#include <memory>
#include <string>

#include "autoplay/Finger.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/MetaPlayer.h"
#include "autoplay/PlayChoices.h"

namespace autoplay {

// The automatic player: at the end of every frame it looks at the game and moves the finger for the next one,
// on the meta screens first, else through the running level's family player; while a full-screen ad is on screen it
// leaves the screen alone.
class AutoPlayer {
public:
    AutoPlayer(std::shared_ptr<platform::ScriptedInput> input, PlayChoices choices);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Runs once per frame from now on (until destroyed or the engine shuts down).
    void Install();
    void Frame();

private:
    void FollowLevel();

    Finger finger_;
    MetaPlayer meta_;
    std::unique_ptr<LevelPlayer> level_;
    long levelObject_ = 0;
    long hook_ = 0;
};

} // namespace autoplay
