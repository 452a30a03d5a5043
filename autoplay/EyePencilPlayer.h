#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Wipe.h"

namespace autoplay {

// Plays the eye pencil level as a person would: holds the finger down while the pencil sharpens, then draws the
// pencil's tip over the segments of the eye line still shown.
class EyePencilPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    PressAgain again_;
    Hold hold_;
    Wipe wipe_;
    bool busy_ = false;
};

} // namespace autoplay
