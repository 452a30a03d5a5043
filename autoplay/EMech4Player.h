#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class EMech4Controller;

namespace autoplay {

// Plays the sponge dip and wring level as a person would: holds the finger down until the sponge has come clean
// at the bottom, then strokes down again and again until it is wrung.
class EMech4Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    LevelStep<EMech4Controller> steps_;
    Hold hold_;
    Stroke stroke_;
};

} // namespace autoplay
