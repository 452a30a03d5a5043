#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Steer.h"

class EController;

namespace autoplay {

// Plays the compact repair level as a person would: scrapes with the trowel in circles over the broken powder,
// wipes the pan with quick circles of the cloth, then brings the presser over each piece still standing and keeps
// it there, pressing, until the piece is crushed.
class ECompactPlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Circle(Finger& finger, const platform::Vector3& tool, float radius, float turn);
    void Press(Finger& finger, EController& level);

    LevelStep<EController> steps_;
    Steer steer_{20};
    platform::Ref<platform::GameObject> piece_;
    platform::Vector2 centre_{0, 0};
    float angle_ = 0;
};

} // namespace autoplay
