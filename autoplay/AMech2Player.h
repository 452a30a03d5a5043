#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "platform/engine/GameObject.h"

class PressMachine;
class SceneControllerAMech2;

namespace autoplay {

// Plays AMech2 as a person would: carries each loose item over the mixer and lets it drop, then holds for the
// mix, the pour and the press, each with a fresh press.
class AMech2Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    enum class Gesture { None, Fill, Mix, Pour, Press };

    Gesture Wanted();
    void Begin(Gesture gesture);
    // The next item still lying outside the mixer, or none.
    static platform::Ref<platform::Transform> NextItem();

    platform::Ref<SceneControllerAMech2> level_;
    // The level's one press, found once for the level.
    platform::Ref<PressMachine> press_;
    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    PressAgain betweenCarries_;
    int carries_ = 0;
    DragTo carry_;
    Hold hold_;
};

} // namespace autoplay
