#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Steer.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"

class YoltMech7Controller;

namespace autoplay {

// Plays the press-on nail level as a person would: slides the clipper's handle to the right, scrapes the coating
// piece by piece, picks the charm shown and carries it onto its silhouette, holds the finger down while the nail
// fills and is filed, and pushes the nail up onto the finger.
class YoltMech7Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Cut(Finger& finger, YoltMech7Controller& level);
    void Place(Finger& finger, YoltMech7Controller& level);
    void Attach(Finger& finger);

    LevelStep<YoltMech7Controller> steps_;
    Wipe wipe_;
    Steer steer_{10};
    Stroke stroke_;
    Hold hold_;
};

} // namespace autoplay
