#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"

class GlobalMechanicManager_GG;

namespace autoplay {

// Plays the card stamping level as a person would: slow strokes to the right over the card while the cream
// spreads, then a hold on the stamp until it has stamped.
class GGKartPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    platform::Ref<GlobalMechanicManager_GG> level_;
    PressAgain again_;
    Stroke stroke_;
    Hold hold_;
};

} // namespace autoplay
