#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The panel that closes every level: pictures, gift progress, the amount earned, the multiplier chooser and
// the claim button, revealed in timed steps. The coin payout on the same object hands over to the next screen.
class WinPanelScript : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> GetMoneyButton;
    platform::Ref<platform::GameObject> FadeEffect;
    platform::Ref<platform::GameObject> MoneyIconParent;
    platform::Ref<platform::Text> gainedMoneyText;
    platform::Ref<platform::GameObject> giftPanel;
    int GainedGoldValue = 0;
    platform::Ref<platform::GameObject> multiplierChoose;
    std::vector<int> gainedgoldvaluelist;
    platform::Ref<platform::GameObject> beforeImageParent;
    platform::Ref<platform::GameObject> afterImageParent;
    platform::Ref<platform::RawImage> beforeImage;
    platform::Ref<platform::RawImage> afterImage;
    platform::Ref<platform::GameObject> multiplierparent;
    platform::Ref<platform::GameObject> emoji;
    bool showgift = true;

    void OnEnable() override;

    // The base amount of this level; also resets GainedGoldValue to it.
    int GetGainedMoneyValue();
    void OpenGiftPanel();
    void CloseGiftPanel();
    void OpenMultiplierChoose();
    void NextLevelCall();
    void FadeEffectStart();

private:
    platform::Routine Reveal();
    void SetBeforeAfter();
    // Gift progress belongs on this panel: not a VIP level and a character still to give.
    static bool GiftStillToCome();
};
