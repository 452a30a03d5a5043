#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The gift box of the win panel: it fills a little with each level and gives the next character when full.
class GiftManager : public platform::Behaviour {
public:
    enum class GiftSettings { EveryXLevels = 0, SpesificLevels = 1 };

    static platform::Ref<GiftManager> _instance;

    bool isUnlockedPanel = false;
    platform::Ref<platform::Image> giftFilled;
    platform::Ref<platform::Text> giftPercentText;
    int currentLevel = 0;
    GiftSettings giftSettings = GiftSettings::EveryXLevels;
    int GiveGiftEveryXLevel = 0;
    std::string _giftLevels;
    std::vector<int> giftLevels;
    // One gift icon per outfit number, each with its fill image as child 0.
    std::vector<platform::Ref<platform::GameObject>> giftUIchar;
    float fillAmounth = 0;
    float prevFillAmounth = 0;
    float prevIndex = 0;
    float NextIndex = 0;
    float increasedFillAmounthValue = 0;

    void Awake() override;
    void Start() override;

    void CheckGift();
    bool IsThereGiftAtThisIndexes(int index) const;
    void GiveGift();
    void SetGiftUI();
    void FillTheList();

private:
    void RunFill();
};
