#pragma once

#include <vector>

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays ADM6 as a person would: carries each coloured item still on the table over a shown slot of its colour
// and lets it go there.
class ADM6Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    bool Begin();

    DragTo carry_;
    std::vector<platform::Vector3> last_;
};

} // namespace autoplay
