#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"

namespace autoplay {

// Plays ADM12 as a person would: holds while the box pours, strokes down until the pouch is empty, then wipes
// the brush over every face spot in its reach.
class ADM12Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, Pour, Empty, Brush };

    static Gesture Wanted();
    void Begin(Gesture gesture);
    bool BeginWipe();

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    Hold hold_;
    Strokes strokes_;
    Wipe wipe_;
    bool wiping_ = false;
};

} // namespace autoplay
