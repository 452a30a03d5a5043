#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/routine/Routine.h"

// Sweeps a highlight across the progress bar for as long as it exists.
class ProgressBarShineEffect : public platform::Behaviour {
public:
    float start = -320;
    float end = 320;
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

    void Awake() override;
    void Start() override;

private:
    platform::Routine Sweep();
    platform::Ref<platform::RectTransform> _rectTransform;
};
