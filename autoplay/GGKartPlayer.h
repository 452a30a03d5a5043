#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class GlobalMechanicManager_GG;

namespace autoplay {

// Plays the card stamping level as a person would: slow strokes to the right over the card while the cream
// spreads, then a hold on the stamp until it has stamped.
class GGKartPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    LevelStep<GlobalMechanicManager_GG> steps_;
    Stroke stroke_;
    Hold hold_;
};

} // namespace autoplay
