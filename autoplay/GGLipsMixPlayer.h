#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Wipe.h"

class LipStickMixManager;

namespace autoplay {

// Plays the lipstick mix level as a person would: holds while the pieces melt and while the melt pours, then
// carries the new lipstick over the lips' marks, nearest first, until they are painted.
class GGLipsMixPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    platform::Ref<LipStickMixManager> level_;
    PressAgain again_;
    Hold hold_;
    Wipe wipe_;
};

} // namespace autoplay
