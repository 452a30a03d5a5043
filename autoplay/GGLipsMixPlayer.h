#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Wipe.h"

class LipStickMixManager;

namespace autoplay {

// Plays the lipstick mix level as a person would: holds while the pieces melt and while the melt pours, then
// carries the new lipstick over the lips' marks, nearest first, until they are painted.
class GGLipsMixPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    LevelStep<LipStickMixManager> steps_;
    Hold hold_;
    Wipe wipe_;
};

} // namespace autoplay
