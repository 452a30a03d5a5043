#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"

class E10Manager;

namespace autoplay {

// Plays the colour mix level as a person would: loads red from the palette, paints on the canvas, loads blue and
// paints over the red, lifting over the canvas to see the score, then presses Done; then brushes the final surface
// along its guide line, end to end.
class E10Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Palette(Finger& finger, E10Manager& level);
    void Trace(Finger& finger, E10Manager& level);

    LevelStep<E10Manager> steps_;
    DragTo drag_;
    std::size_t move_ = 0;
    bool toRight_ = false;
};

} // namespace autoplay
