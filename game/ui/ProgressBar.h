#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The strip of level boxes on the start screen and the win panel: one box per level of the current section,
// a big box where a VIP offer or a gift falls, the current level's box green.
class ProgressBar : public platform::Behaviour {
public:
    struct ProgressBarVariables {
        platform::SpriteRef Icon;
        std::string Info;
        int MaxBoxCount = 5;
    };

    platform::Prefab BigBoxPrefab;
    platform::Prefab SmallBoxPrefab;
    platform::Ref<platform::Transform> BoxsParent;
    platform::Ref<platform::Text> LeftText;
    platform::Ref<platform::Image> LeftImage;
    platform::Ref<platform::Text> RightText;
    platform::Ref<platform::Image> RightImage;
    std::vector<ProgressBarVariables> PB_Variables;

    float nextSpaceValue = 0;
    int index = -1;
    int maxBoxCount = 0;
    platform::Ref<platform::Image> currentBox;
    int TheLevelAtTheBoxBegin = 0;

    void CallEveryOpened();
    void BOXLEVELUP();
    void DelayedManualStart();
    void ManualStart();
    void FillAll();
    void SetProgressBarVariables();
    void FindCurrentBox();
    void DelayedFind();
    void EffectCurrentBox(int boxIndex);
    void PutBigBox(bool isSpecial);
    void PutSmallBox();
    int FindTheLevelAtTheBoxBegin();

private:
    // The stored section, kept within the authored sections.
    int Section() const;
    // The boxes not being destroyed, in order.
    std::vector<platform::Transform*> LiveBoxes() const;
    void Place(platform::GameObject* box);
};
