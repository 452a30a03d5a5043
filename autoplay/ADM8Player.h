#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"

class Moveable_AS;
class SceneManagerADM8;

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
    // The lens or lash while it shows (it is hidden inside a hidden case), else none.
    platform::Ref<platform::Transform> Lens();

    platform::Ref<SceneManagerADM8> level_;
    // The level's one item, found once for the level.
    platform::Ref<Moveable_AS> item_;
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
