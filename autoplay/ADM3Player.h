#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"

namespace autoplay {

// Plays ADM3 as a person would: strokes from each shown cut point to its partner in one press, lifting between
// the cuts, then drags the cut sponge over its case and lets go.
class ADM3Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, FirstCut, SecondCut, Carry };

    static Gesture Wanted();
    void Begin(Gesture gesture);

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    PressAgain betweenTries_;
    int tries_ = 0;
    Stroke stroke_;
    DragTo carry_;
};

} // namespace autoplay
