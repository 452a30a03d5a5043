#pragma once

#include "autoplay/LevelPlayer.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// Plays ADM11 as a person would: presses on each sticker and keeps the finger moving until it flies off, then
// drags the cloth over the nearest spot left.
class ADM11Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Peel(platform::ScriptedInput& input);
    void Wipe(platform::ScriptedInput& input);

    platform::Ref<platform::GameObject> sticker_;
    platform::Vector2 finger_{0, 0};
    int frames_ = 0;
};

} // namespace autoplay
