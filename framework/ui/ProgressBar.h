#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Image.h"

namespace UI {

// Moves the bar's fill smoothly to each new target.
class ProgressBar : public platform::Behaviour {
public:
    platform::Ref<platform::Image> filler;
    float fillDuration = 0.2f;
    float _currentFillAmount = 0;

    void Awake() override;
    // target = begin + (end - begin) × clamp01(percentage), kept within 0..1.
    void UpdateProgress(float percentage, float begin, float end);

private:
    platform::Routine Fill(float target);
    platform::RoutineHandle _coroutine;
};

} // namespace UI
