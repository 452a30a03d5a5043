#pragma once

#include <vector>

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays the colour box level as a person would: once the lid is open, carries each piece still on the table over
// a free slot of its kind and lets it go there.
class ColourBoxPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    bool Begin();

    DragTo carry_;
    std::vector<platform::Vector3> last_;
};

} // namespace autoplay
