#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class YoltMek3Controller;

namespace autoplay {

// Plays the turn, razor and clean level as a person would: holds the finger down until the turning bar shows
// nine tenths and lets the lid finish, pulls the razor slider down stroke after stroke, then rubs the cleaner
// to and fro over the dirt until its bar is full.
class YoltMek3Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Clean(Finger& finger, YoltMek3Controller& level);

    LevelStep<YoltMek3Controller> steps_;
    Hold hold_;
    Stroke stroke_;
    bool right_ = true;
};

} // namespace autoplay
