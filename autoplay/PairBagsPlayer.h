#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays the pair bags level as a person would: carries an item onto the tray, then the item that matches it onto
// the other slot, and again for each next bag.
class PairBagsPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    bool Begin();

    DragTo carry_;
};

} // namespace autoplay
