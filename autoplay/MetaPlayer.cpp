#include "autoplay/MetaPlayer.h"

#include "autoplay/MetaScreen.h"
#include "autoplay/Sight.h"
#include "game/meta/GiftUnlockedPanel.h"
#include "game/meta/RW_Panel.h"
#include "game/ui/FailPanel.h"
#include "game/ui/Multipliers.h"
#include "game/ui/UIMANAGER_G.h"
#include "game/ui/WinPanelScript.h"

namespace autoplay {

namespace {

platform::Ref<platform::GameObject> Child(const platform::Ref<platform::GameObject>& parent, const std::string& name) {
    auto* t = parent ? parent->transform()->Find(name) : nullptr;
    return t ? platform::Ref<platform::GameObject>(t->gameObject()) : nullptr;
}

} // namespace

void MetaPlayer::Visiting(const platform::Ref<platform::GameObject>& screen) {
    long level = MetaScreen::LevelOnScreen();
    if (visit_.screen == screen && visit_.level == level)
        return;
    visit_ = Visit{};
    visit_.screen = screen;
    visit_.level = level;
}

void MetaPlayer::Choose() {
    if (visit_.chosen)
        return;
    visit_.chosen = true;
    visit_.video = choices_.TakeVideo();
}

void MetaPlayer::TapOnce(Finger& finger, const platform::Ref<platform::GameObject>& button) {
    if (visit_.tappedAt >= 0 && MetaScreen::Now() - visit_.tappedAt < MetaScreen::kRetry)
        return;
    if (finger.TapUI(button))
        visit_.tappedAt = MetaScreen::Now();
}

void MetaPlayer::Offer(Finger& finger, const platform::Ref<platform::GameObject>& videoButton,
                       const platform::Ref<platform::GameObject>& other) {
    Choose();
    if (visit_.video) {
        if (visit_.videoAskedAt < 0) {
            if (finger.TapUI(videoButton))
                visit_.videoAskedAt = MetaScreen::Now();
            return;
        }
        if (MetaScreen::Now() - visit_.videoAskedAt < MetaScreen::kVideoPatience)
            return;
        visit_.video = false;
    }
    if (Sight::Shown(other))
        TapOnce(finger, other);
}

void MetaPlayer::WinPanel(Finger& finger) {
    auto win = UIMANAGER_G::_instance->WinPanel->GetComponent<WinPanelScript>();
    // The reveal is not over, or the payout is under way.
    if (!win || !Sight::Shown(win->GetMoneyButton))
        return;
    platform::Ref<platform::GameObject> accept;
    if (Sight::Shown(win->multiplierChoose))
        if (auto chooser = win->multiplierChoose->GetComponent<Multipliers>())
            accept = chooser->AcceptButton;
    if (!Sight::Shown(accept)) {
        visit_.chosen = true;
        visit_.video = false;
    }
    Offer(finger, accept, win->GetMoneyButton);
}

bool MetaPlayer::ToolPanel(Finger& finger) {
    auto ui = UIMANAGER_G::_instance;
    if (!Sight::Shown(ui->RWPanel)) {
        toolPanelOpen_ = false;
        return false;
    }
    if (!toolPanelOpen_) {
        toolPanelOpen_ = true;
        toolChosen_ = false;
        toolVideo_ = false;
        toolOpenedAt_ = MetaScreen::Now();
    }
    auto panel = ui->RWPanel->GetComponent<RW_Panel>();
    if (toolChosen_) {
        // While the video the slot asked for plays, nobody plays the level; it ends with the slot framed.
        bool framed = panel && panel->activeSlotFrame.size() > 2 && Sight::Shown(panel->activeSlotFrame[2]);
        if (toolVideo_ && !framed && MetaScreen::Now() - toolChosenAt_ < MetaScreen::kVideoPatience)
            return true;
        toolVideo_ = false;
        return false;
    }
    // The tool is chosen before the stage is played; the slots show once the opening effect ended. A panel whose
    // slots cannot be reached is left after a while.
    double open = MetaScreen::Now() - toolOpenedAt_;
    if (open < 0.6)
        return true;
    if (!panel || panel->slotsparent.size() < 3 || open > MetaScreen::kRetry) {
        toolChosen_ = true;
        return false;
    }
    // A finger still held from the level's last gesture would drag onto the slot instead of tapping it.
    if (finger.Down()) {
        finger.Lift();
        return true;
    }
    int slot = 2;
    if (!choices_.TakeVideo()) {
        bool bought = panel->PricePanels.size() > 1 && !Sight::Shown(panel->PricePanels[1]);
        bool affordable = MetaScreen::Number(ui->_ingame.moneyText) >= MetaScreen::Number(panel->pricemoneytext);
        slot = bought || affordable ? 1 : 0;
    }
    toolChosen_ = finger.TapUI(panel->slotsparent[static_cast<std::size_t>(slot)]);
    toolVideo_ = toolChosen_ && slot == 2;
    toolChosenAt_ = MetaScreen::Now();
    return true;
}

bool MetaPlayer::Step(Finger& finger) {
    auto ui = UIMANAGER_G::_instance;
    if (!ui)
        return true;
    if (Sight::Shown(ui->ConnectionUI))
        return true;
    if (Sight::Shown(ui->WinPanel)) {
        Visiting(ui->WinPanel);
        WinPanel(finger);
        return true;
    }
    if (Sight::Shown(ui->giftUnlockedPanel)) {
        Visiting(ui->giftUnlockedPanel);
        // The buttons show one after the other; after a taken gift both are gone.
        if (auto gift = ui->giftUnlockedPanel->GetComponent<GiftUnlockedPanel>();
            gift && Sight::Shown(gift->acceptButton))
            Offer(finger, gift->acceptButton, gift->rejectButton);
        return true;
    }
    if (Sight::Shown(ui->SpecialLevelOrderPanel)) {
        Visiting(ui->SpecialLevelOrderPanel);
        Offer(finger, Child(ui->SpecialLevelOrderPanel, "AcceptButton"),
              Child(ui->SpecialLevelOrderPanel, "RejectButton"));
        return true;
    }
    if (Sight::Shown(ui->FailPanel)) {
        Visiting(ui->FailPanel);
        if (auto fail = ui->FailPanel->GetComponent<FailPanel>())
            TapOnce(finger, fail->continueButton);
        return true;
    }
    if (upgrades_.Step(finger, choices_))
        return true;
    if (Sight::Shown(ui->_ingame.TaptoStartButton)) {
        Visiting(ui->_ingame.TaptoStartButton);
        TapOnce(finger, ui->_ingame.TaptoStartButton);
        return true;
    }
    // No screen holds the game: whatever shows next is a new visit.
    visit_ = Visit{};
    return ToolPanel(finger);
}

} // namespace autoplay
