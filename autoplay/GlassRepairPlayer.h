#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Wipe.h"

namespace autoplay {

// Plays the glass repair level as a person would: holds the finger on a shard still in the frame until the hammer
// knocks it out, wipes the cloth over the dirt, runs the glue over its markers and drags the new pane into the
// frame.
class GlassRepairPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Hammer(Finger& finger);

    // The finger rests one frame at each new stage.
    PressAgain again_{1};
    int held_ = 0;
    // Shards given up on, so the next press tries another.
    int tried_ = 0;
    Wipe wipe_;
    DragTo drag_;
    bool busy_ = false;
};

} // namespace autoplay
