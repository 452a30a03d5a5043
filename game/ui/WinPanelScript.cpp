/*
 * Plays the win panel's timed reveal each time the panel is enabled and chooses the layout from
 * what there is to show. Reveal hides everything, then SetBeforeAfter places the parts before the
 * gift and multiplier panels appear. GiftStillToCome decides both the layout and whether the gift
 * panel opens, so the two agree. NextLevelCall leaves the panel, either to an unlocked gift or to
 * the next scene.
 */
#include "game/ui/WinPanelScript.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "game/meta/GiftManager.h"
#include "game/services/EAdManager.h"
#include "game/services/PrefManager.h"
#include "game/ui/SetShown.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/engine/RectTransform.h"

using KUVO::PrefManager;
using KUVO::SetShown;

namespace {

// Anchored y, and the uniform scale when given; x stays as authored.
void Place(const platform::Ref<platform::GameObject>& object, float y, float scale = 0) {
    if (!object)
        return;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(object->transform()))
        rect->anchoredPosition.y = y;
    if (scale > 0)
        object->transform()->SetLocalScale({scale, scale, scale});
}
} // namespace

void WinPanelScript::OnEnable() {
    // Brings back the money, progress bar and settings without the level label or tap button, and
    // lets the money label update again.
    UIMANAGER_G::_instance->_ingame.OpenInGamePanel(false);
    SetShown(FadeEffect, false);
    SetShown(emoji, false);
    if (EAdManager::instance)
        EAdManager::instance->HideBanner();
    StartCoroutine(Reveal());
}

platform::Routine WinPanelScript::Reveal() {
    // The old textures are dropped so the previous level's pictures cannot show up in this one.
    if (beforeImage)
        beforeImage->texture = nullptr;
    if (afterImage)
        afterImage->texture = nullptr;
    SetShown(beforeImageParent, false);
    SetShown(afterImageParent, false);
    SetShown(giftPanel, false);
    SetShown(multiplierChoose, false);
    SetShown(GetMoneyButton, false);
    SetShown(MoneyIconParent, false);
    co_await platform::WaitForSeconds{0.6};
    // Runs before the panels are shown, so they do not visibly jump to their places. Counted from
    // enabling, this happens at 0.6 s, the claim button follows at 1.1 s and the money icon at 1.3
    // s.
    SetBeforeAfter();
    auto ui = UIMANAGER_G::_instance;
    if (ui->showGifts)
        OpenGiftPanel();
    if (ui->showmultiplierchooseWinPanel)
        OpenMultiplierChoose();
    if (gainedMoneyText) {
        gainedMoneyText->text = std::to_string(GetGainedMoneyValue());
        gainedMoneyText->gameObject()->SetActive(true);
    }
    co_await platform::WaitForSeconds{0.5};
    SetShown(GetMoneyButton, true);
    co_await platform::WaitForSeconds{0.2};
    SetShown(MoneyIconParent, true);
}

bool WinPanelScript::GiftStillToCome() {
    auto manager = KUVO_SceneManager::_instance;
    // Converted to int so that an empty list gives -1 below and not a huge unsigned number. With 5
    // characters, gift indexes 0 to 3 still have one to come and 4 does not.
    int characters = static_cast<int>(manager->remotedCharIndexListGift.size());
    return !manager->isOnSpecialLevel && PrefManager::giftIndex() < characters - 1;
}

void WinPanelScript::SetBeforeAfter() {
    auto manager = KUVO_SceneManager::_instance;
    bool pictures = manager->isBeforeAfterExist();
    showgift = GiftStillToCome();
    // Four layouts, for pictures and gift progress, either one alone, or neither; the more there
    // is to show, the smaller the parts are scaled. Without pictures their parents are placed but
    // stay hidden.
    if (pictures && showgift) {
        Place(giftPanel, 456, 1.2576f);
        Place(multiplierparent, 519, 0.8130763f);
        Place(beforeImageParent, 16, 0.7f);
        Place(afterImageParent, 16, 0.7f);
        Place(GetMoneyButton, 124, 0.7f);
    } else if (pictures) {
        Place(multiplierparent, 599, 1);
        Place(beforeImageParent, 270, 0.9f);
        Place(afterImageParent, 270, 0.9f);
        Place(GetMoneyButton, 126, 0.7f);
    } else if (showgift) {
        Place(giftPanel, 280, 1.670307f);
        Place(multiplierparent, 657, 0.76f);
        Place(beforeImageParent, -39);
        Place(afterImageParent, -39);
        Place(GetMoneyButton, 212, 0.76f);
    } else {
        Place(multiplierparent, 694, 1);
        Place(beforeImageParent, -39);
        Place(afterImageParent, -39);
        Place(GetMoneyButton, 157, 1);
        SetShown(emoji, true);
    }
    if (!pictures)
        return;
    auto level = manager->RunningLevel();
    if (beforeImage)
        beforeImage->texture = level->before;
    if (afterImage)
        afterImage->texture = level->after;
    SetShown(beforeImageParent, true);
    SetShown(afterImageParent, true);
}

int WinPanelScript::GetGainedMoneyValue() {
    if (gainedgoldvaluelist.empty()) {
        GainedGoldValue = 0;
        return 0;
    }
    int last = static_cast<int>(gainedgoldvaluelist.size()) - 1;
    // Levels count from 1 and the list from 0, and levels past the end repeat the last amount.
    // With 3 entries, level 2 takes index 1 and level 5 takes 4, clamped to 2.
    GainedGoldValue = gainedgoldvaluelist[static_cast<std::size_t>(std::clamp(PrefManager::gameLevel() - 1, 0, last))];
    return GainedGoldValue;
}

void WinPanelScript::OpenGiftPanel() {
    if (!GiftStillToCome()) {
        CloseGiftPanel();
        return;
    }
    SetShown(giftPanel, true);
    if (auto gifts = KUVO_SceneManager::_instance->giftmanageR_)
        gifts->CheckGift();
}

void WinPanelScript::CloseGiftPanel() {
    SetShown(giftPanel, false);
}

void WinPanelScript::OpenMultiplierChoose() {
    SetShown(multiplierChoose, true);
}

void WinPanelScript::NextLevelCall() {
    auto ui = UIMANAGER_G::_instance;
    if (ui->isgiftUnlocked) {
        // Cleared so that one unlocked gift opens its panel once. NextScene is not called here,
        // since the gift panel's own answer moves on.
        ui->isgiftUnlocked = false;
        ui->OpenGiftUnlockedPanel();
    } else {
        KUVO_SceneManager::_instance->NextScene();
    }
}

void WinPanelScript::FadeEffectStart() {
    SetShown(FadeEffect, true);
}
