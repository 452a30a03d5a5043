/*
 * Takes the game through the upgrade place by small decisions, one frame at a time. While the
 * place is closed and upgrades are wanted, the start screen's button is watched and tapped, and
 * not again while the same level shows. Once the place is open, it waits for the buttons, tries
 * one purchase, waits for the result and then taps the leave button until the place closes. An
 * enteredAt_ of -1 marks a visit not yet begun, and the first frame inside resets the rest of the
 * visit's state.
 */
#include "autoplay/UpgradePlayer.h"

#include "autoplay/MetaScreen.h"
#include "autoplay/Sight.h"
#include "game/meta/UpgradeManager.h"
#include "game/meta/UpgradeSystem.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/ui/RectTransformUtility.h"

namespace autoplay {

namespace {

platform::Ref<platform::GameObject> Child(const platform::Ref<platform::GameObject>& parent, int index) {
    if (!parent || parent->transform()->childCount() <= index)
        return nullptr;
    return platform::Ref<platform::GameObject>(parent->transform()->GetChild(index)->gameObject());
}

platform::Vector2 Centre(const platform::Ref<platform::GameObject>& element) {
    auto* rect = dynamic_cast<platform::RectTransform*>(element->transform());
    return rect ? platform::RectTransformUtility::ScreenCenter(*rect) : platform::Vector2(0, 0);
}

} // namespace

bool UpgradePlayer::Step(Finger& finger, PlayChoices& choices) {
    auto ui = UIMANAGER_G::_instance;
    if (!ui || !ui->UpgradePlace || !ui->_upgradeManager || !ui->UpgradeButton)
        return false;
    if (ui->UpgradePlace->gameObject()->activeInHierarchy())
        return InPlace(finger, choices);
    // Clearing this while the place is closed makes the next opening count as a new visit.
    enteredAt_ = -1;
    return choices.BuyUpgrades() && EnterFromStartScreen(finger);
}

bool UpgradePlayer::EnterFromStartScreen(Finger& finger) {
    auto ui = UIMANAGER_G::_instance;
    long level = MetaScreen::LevelOnScreen();
    if (!Sight::Shown(ui->_ingame.TaptoStartButton) || level == visitedLevel_)
        return false;
    // The first frame for a level only records where the button is, since standing still takes two
    // frames to tell.
    if (waitingLevel_ != level) {
        waitingLevel_ = level;
        waitingSince_ = MetaScreen::Now();
        lastCentre_ = Centre(ui->UpgradeButton);
        return true;
    }
    // The button slides in: it is tapped once it stands still.
    auto centre = Centre(ui->UpgradeButton);
    bool still = centre == lastCentre_;
    lastCentre_ = centre;
    if (still && finger.TapUI(ui->UpgradeButton)) {
        visitedLevel_ = level;
        return true;
    }
    if (MetaScreen::Now() - waitingSince_ > kButtonPatience) {
        // Giving up marks the level visited too, so the next frame does not begin another wait for
        // the same button.
        visitedLevel_ = level;
        return false;
    }
    return true;
}

bool UpgradePlayer::InPlace(Finger& finger, PlayChoices& choices) {
    if (enteredAt_ < 0) {
        enteredAt_ = MetaScreen::Now();
        decided_ = false;
        actedAt_ = -1;
        leftAt_ = -1;
        boughtUpgrade_ = 0;
    }
    if (MetaScreen::Now() - enteredAt_ < kSettle)
        return true;
    if (!decided_) {
        // Set before the attempt, so a visit makes only one, whether or not anything could be
        // bought.
        decided_ = true;
        if (ChooseUpgrade(finger, choices)) {
            actedAt_ = MetaScreen::Now();
            return true;
        }
    }
    if (actedAt_ >= 0) {
        auto& m = *UIMANAGER_G::_instance->_upgradeManager;
        auto& value = boughtUpgrade_ == 1 ? m.Upgrade1ValueText : m.Upgrade2ValueText;
        // A bought level shows at once; a video's answer may take a while, and is given up after the patience.
        bool shown = MetaScreen::Number(value) != valueBefore_;
        double waited = MetaScreen::Now() - actedAt_;
        // A plain purchase waits 0.6 seconds whatever the text shows; a video purchase then goes
        // on waiting until the number changes or kVideoPatience runs out.
        if (waited < kSettle || (!shown && video_ && waited < MetaScreen::kVideoPatience))
            return true;
    }
    // If the place is still open after a tap on the leave button, the tap is repeated once kRetry
    // has passed.
    if (leftAt_ >= 0 && MetaScreen::Now() - leftAt_ < MetaScreen::kRetry)
        return true;
    auto* leave = UIMANAGER_G::_instance->_upgradeManager->transform()->Find("LeaveButton");
    if (leave && finger.TapUI(platform::Ref<platform::GameObject>(leave->gameObject())))
        leftAt_ = MetaScreen::Now();
    return true;
}

bool UpgradePlayer::ChooseUpgrade(Finger& finger, PlayChoices& choices) {
    auto& m = *UIMANAGER_G::_instance->_upgradeManager;
    for (int n : {1, 2}) {
        auto& parent = n == 1 ? m.Upgrade1Parent : m.Upgrade2Parent;
        auto& ads = n == 1 ? m.adsiconforUPGR1 : m.adsiconforUPGR2;
        auto& value = n == 1 ? m.Upgrade1ValueText : m.Upgrade2ValueText;
        auto buy = Child(parent, 0);
        auto cover = Child(parent, 1);
        // A hidden or covered button is passed over, as is one whose video is refused or whose tap
        // fails, so the second upgrade then gets its turn.
        if (!Sight::Shown(buy) || Sight::Shown(cover))
            continue;
        bool video = Sight::Shown(ads);
        if (video && !choices.TakeVideo())
            continue;
        if (!finger.TapUI(buy))
            continue;
        video_ = video;
        boughtUpgrade_ = n;
        valueBefore_ = MetaScreen::Number(value);
        return true;
    }
    return false;
}

} // namespace autoplay
