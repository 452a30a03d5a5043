#pragma once

#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The multiplier chooser of the win panel: an arrow swings over the entries; accepting freezes it and a
// rewarded video pays the chosen multiple of the base amount.
class Multipliers : public platform::Behaviour {
public:
    struct Multipler {
        platform::Ref<platform::Image> ParentObject;
        platform::Ref<platform::Text> multiplierText;
        int multiplier = 1;
    };

    std::vector<Multipler> _mults;
    Multipler activeMult;
    platform::Ref<platform::GameObject> AcceptButton;
    platform::Ref<platform::Text> currentMoneyText;
    platform::Ref<platform::Transform> arrow;
    float timer = 0;
    platform::Tween arrowtween;
    platform::Tween multtween;
    platform::AnimationCurve arrowcurve;
    int gainedGoldInitial = 0;
    int gainedGoldMultiplier = 0;
    bool once1 = false;

    void OnEnable() override;
    void OnDisable() override;

    void StartPlaying();
    void SetActiveMult(int index);
    void AcceptButtonClicked();
    void afterRWMultiplier(bool isrwwatched);

private:
    void RequestVideo();
    // Bumped whenever the chooser is hidden: a video answer for an older request pays nothing.
    int request_ = 0;
};
