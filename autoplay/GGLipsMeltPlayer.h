#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class GlobalMechanicManager_GG;

namespace autoplay {

// Plays the lipstick melt level as a person would: holds while the lipstick is cut, while the spoon melts it
// over the flame and while the melt pours, then swipes up over the wrap until it tears.
class GGLipsMeltPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    LevelStep<GlobalMechanicManager_GG> steps_;
    Hold hold_;
    Stroke stroke_;
};

} // namespace autoplay
