#pragma once

#include "game/mechanics/ea_gg_series/TutorialManagerLipstick.h"

// The lipstick-mix level's hint manager: the GG one, showing entry `stageIndex` of its controller (set
// currentTutorial); its first-show end is the delayed call "DelayedStart".
class turorialforLipsMix : public TutorialManagerLipstick {
public:
    turorialforLipsMix() : TutorialManagerLipstick("DelayedStart") {}

    // The first-show flag under this level's name.
    bool& firstopen = isfirstopen;

    void DelayedStart() { DelayedCall(); }
};
