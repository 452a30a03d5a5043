#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"
#include "platform/engine/GameObject.h"

namespace autoplay {

// Plays ADM11 as a person would: presses on each sticker and strokes on from there, never resting, until it
// flies off; then wipes the cloth over every spot left.
class ADM11Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

    // A peeling stroke: this many pixels (of a screen 1920 high) at about this many a frame.
    static constexpr float PeelLength = 300;
    static constexpr float PeelSpeed = 6;
    static constexpr float WipePixels = 30;

private:
    void Peel(Finger& finger);
    bool BeginWipe();

    PressAgain again_;
    platform::Ref<platform::GameObject> sticker_;
    Stroke stroke_;
    Wipe wipe_;
    bool wiping_ = false;
};

} // namespace autoplay
