#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"

namespace autoplay {

// Plays ADM8 as a person would, either variant: carries the lens or lash from the eye over its case, holds while
// the solution pours or strokes down while the comb shows, then carries the item from the case back over the eye.
class ADM8Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, IntoCase, Clean, Comb, OntoEye };

    static Gesture Wanted();
    void Begin(Gesture gesture);
    // One frame of the press on the item; true once it rides still under the finger.
    bool Lift(Finger& finger);

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    PressAgain betweenTries_;
    int tries_ = 0;
    DragTo carry_;
    // The press that picks the item, held still until the item has lifted into the finger's grip (the lash
    // rises and eases in), so the carry takes its grip where the item rides.
    bool lifted_ = false;
    platform::Vector2 shown_{0, 0};
    int still_ = 0;
    Hold hold_;
    Strokes strokes_;
};

} // namespace autoplay
