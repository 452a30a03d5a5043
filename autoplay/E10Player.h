#pragma once

#include <vector>

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Wipe.h"

class E10Manager;

namespace autoplay {

// Plays the colour mix level as a person would: loads red from the palette, paints on the canvas, loads blue and
// paints over the red, lifting over the canvas to see the score, then presses Done; then traces the checkpoints.
class E10Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Palette(Finger& finger, E10Manager& level);
    void Trace(Finger& finger, E10Manager& level);

    LevelStep<E10Manager> steps_;
    DragTo drag_;
    std::size_t move_ = 0;
    Wipe wipe_;
    bool tracing_ = false;
};

} // namespace autoplay
