#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"

namespace autoplay {

// Plays ADM10 as a person would: holds while the drops fall, presses again and holds to shake the tube, then
// strokes up over each eye in turn until its lashes are brushed.
class ADM10Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, Drops, Shake, Brush };

    static Gesture Wanted();
    void Begin(Gesture gesture);

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    Hold hold_;
    Strokes strokes_;
};

} // namespace autoplay
