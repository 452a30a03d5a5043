#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays the bag packing level as a person would: carries each item shown on the checklist and not yet ticked
// into the bag.
class BagPackingPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    bool Begin();

    DragTo carry_;
};

} // namespace autoplay
