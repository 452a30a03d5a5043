#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class YoltMech2Controller;

namespace autoplay {

// Plays the polish mix level as a person would: presses the red bottle and drags down until it pours, lets go
// once the bar is under half full and pours the blue one to the end; then strokes the brush down until done.
class YoltMech2Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Pour(Finger& finger, YoltMech2Controller& level);
    void Brush(Finger& finger);

    LevelStep<YoltMech2Controller> steps_;
    Stroke stroke_;
    bool red_ = true;
    platform::Vector2 pressed_{0, 0};
};

} // namespace autoplay
