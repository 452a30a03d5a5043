#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class YoltMech9Controller;

namespace autoplay {

// Plays the lash and mask peel level as a person would: strokes the first strip off leftward, the second
// rightward and the mask upward, each until it comes away by itself.
class YoltMech9Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    LevelStep<YoltMech9Controller> steps_;
    Stroke stroke_;
};

} // namespace autoplay
