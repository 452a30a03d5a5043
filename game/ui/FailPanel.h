/*
 * Declares the fail panel's scene references, its countdown state and the two fields that tie a
 * video's answer to one opening.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Offers to skip the level with a rewarded video during a countdown, otherwise restarts it.
class FailPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Text> tittleText;
    // Seconds left; the countdown tween moves it from 5 to 0.
    float timerStart = 5;
    platform::Ref<platform::GameObject> skipButton;
    platform::Ref<platform::GameObject> continueButton;
    platform::Ref<platform::Image> fillerCountdown;
    platform::Ref<platform::Text> countdownText;
    // Full length of the countdown in seconds, also the divisor for the fill.
    float time = 5;
    platform::Tween countdowntween;

    void OnEnable() override;
    void OnDisable() override;

    void SetInitialValues();
    void TimeOut();
    void Skipped();
    void Rejected();

private:
    platform::GameObject* CountdownFrame() const;

    // Grows by one per OnEnable and is never reset.
    int opening_ = 0;
    bool skipPaid_ = false;
};
