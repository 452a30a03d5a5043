#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The tool choice of a tool stage: slot 0 free, slot 1 bought once with coins, slot 2 unlocked once by a
// rewarded video; the choice is kept per tool family and told to the level through the level manager.
class RW_Panel : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> slotsparent;
    std::vector<platform::Ref<platform::GameObject>> activeSlotFrame;
    // [1] the price tag of slot 1, [2] the video tag of slot 2.
    std::vector<platform::Ref<platform::GameObject>> PricePanels;
    std::string prefkey;
    std::vector<platform::Ref<platform::RawImage>> toolsImages;
    std::vector<platform::RenderTextureRef> renderTextures_;
    int MoneyPriceValue = 0;
    platform::Ref<platform::Text> pricemoneytext;
    platform::Ref<platform::Image> moneyicon;
    platform::Ref<platform::GameObject> boughtEffect;
    platform::Ref<platform::Text> BoughtEffectText;
    platform::Ref<platform::GameObject> NotEnoughMoneyEffect;

    void OnEnable() override;
    void OnDisable() override;

    void ButtonClicked(int index);
    void InitializePanel();
    int GetMyLastChoosenIndex() const;
    void SetMyLastChoosenIndex(int index);
    bool isMyBoughtIndexOpen() const;
    void MyBoughtOpened();
    bool isMyRWIndexOpen() const;
    void MyRWOpened();
    std::string GetPrefKey() const;
    std::vector<platform::RenderTextureRef> GetRenderTextures() const;
    // gameLevel × 100 − 100, the same for every family.
    static int GetMyPriceMoneyValue();
    void CheckMoneyEnoughOrNot();
    void OpenPaneleffect();
    void OpenBoughtEffect();
    void BoughtByMoney(int index);
    void WatchAdsAndGet();
    // The answer to the video asked for the tool family `family` (the family shown when it was asked).
    void afterads(bool isrwwatched, const std::string& family);
};
