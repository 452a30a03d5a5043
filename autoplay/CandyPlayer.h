#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays the candy level as a person would: taps every blinking piece still on the plate, then carries the star
// over the tin and lets it go there.
class CandyPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    DragTo carry_;
};

} // namespace autoplay
