#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"

namespace autoplay {

// Plays ADM8 as a person would: carries the lens from the eye over its case, holds while the solution pours,
// then carries the lens from the case back over the eye.
class ADM8Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, IntoCase, Clean, OntoEye };

    static Gesture Wanted();
    void Begin(Gesture gesture);

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    PressAgain betweenTries_;
    int tries_ = 0;
    DragTo carry_;
    Hold hold_;
};

} // namespace autoplay
