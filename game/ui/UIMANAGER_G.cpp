/*
 * Switches the game canvas between the start screen, the in-game display, the win and fail panels,
 * the upgrade place, the special level offer and the gift panel, mostly by turning objects on and
 * off through SetShown. Awake publishes the object as _instance, through which the nested
 * InGamePanel reaches its owner's flags, so it has to run before the display is opened.
 * DefaultStartPanel shows the start screen or goes straight on to TapToStartClicked, which clears
 * it and has KUVO_SceneManager start the stage. Ad choices go to EAdManager and are finished in a
 * callback, which first checks that this object and the panel being answered are still there.
 */
#include "game/ui/UIMANAGER_G.h"

#include <cmath>

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/meta/GiftUnlockedPanel.h"
#include "game/meta/UpgradeManager.h"
#include "game/meta/UpgradeSystem.h"
#include "game/services/EAdManager.h"
#include "game/services/GameSettings.h"
#include "game/services/PrefManager.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SetShown.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasScaler.h"

using KUVO::PrefManager;
using KUVO::SetShown;

// Set in Awake and emptied by the shutdown hook below.
platform::Ref<UIMANAGER_G> UIMANAGER_G::_instance;

namespace {
// The comma expression registers the hook during static initialisation and yields true, so the
// constant exists only to make the call happen.
const bool resetRegistered = (platform::Engine::OnShutdown([] { UIMANAGER_G::_instance = nullptr; }), true);

// Slides a panel to an anchored y; a new slide of the same panel replaces the running one.
void SlideY(const platform::Ref<platform::GameObject>& object, float y, float duration) {
    // The object must not be null here, unlike in SlideX; both progress bar methods test it first.
    // A transform that is no RectTransform is left alone.
    auto* rect = dynamic_cast<platform::RectTransform*>(object->transform());
    if (!rect)
        return;
    platform::DOKill(rect);
    platform::DOAnchorPosY(rect, y, duration);
}
// Slides a panel to an anchored x; a new slide of the same panel replaces the running one.
void SlideX(const platform::Ref<platform::GameObject>& object, float x, float duration) {
    auto* rect = object ? dynamic_cast<platform::RectTransform*>(object->transform()) : nullptr;
    if (!rect)
        return;
    platform::DOKill(rect);
    platform::DOAnchorPosX(rect, x, duration);
}
} // namespace

void UIMANAGER_G::Awake() {
    _instance = this;
}

void UIMANAGER_G::OnEnable() {
    ListenToUpgrades();
}

// Called from OnEnable and again from Start. Without the removal first, one upgrade would reach
// Upgr1Clicked or Upgr2Clicked twice.
void UIMANAGER_G::ListenToUpgrades() {
    if (!_upgradeManager)
        return;
    // Once, whether the scene gave the upgrade manager before or after this became active.
    _upgradeManager->Upgraded1.Remove(this, &UIMANAGER_G::Upgraded1);
    _upgradeManager->Upgraded2.Remove(this, &UIMANAGER_G::Upgraded2);
    _upgradeManager->Upgraded1.Add(this, &UIMANAGER_G::Upgraded1);
    _upgradeManager->Upgraded2.Add(this, &UIMANAGER_G::Upgraded2);
}

void UIMANAGER_G::OnDisable() {
    if (!_upgradeManager)
        return;
    _upgradeManager->Upgraded1.Remove(this, &UIMANAGER_G::Upgraded1);
    _upgradeManager->Upgraded2.Remove(this, &UIMANAGER_G::Upgraded2);
}

void UIMANAGER_G::Start() {
    ListenToUpgrades();
    // Replaces whatever value the scene gave the flag; the win panel reads it when it decides
    // whether to show gift progress.
    showGifts = GameSettings::Current().IsGiftAvailable();
    CanvasSizeSet();
}

void UIMANAGER_G::Update() {
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::G))
        KUVO_SceneManager::_instance->LevelWin(0);
    if (Input::GetKeyDown(KeyCode::H))
        OpenFailPanel();
    // The label shows stored money less the part still counting up: with 500 stored and 100
    // outstanding it reads 400. It is rewritten every frame while ischeckingstats is set, so other
    // code changes the numbers and not the text.
    if (_ingame.ischeckingstats && _ingame.moneyText)
        _ingame.moneyText->text = std::to_string(PrefManager::money() - _ingame.moneyCountingUp);
}

void UIMANAGER_G::DefaultStartPanel() {
    auto manager = KUVO_SceneManager::_instance;
    // Only the first opening waits for a tap. Later calls show the same display, hide the tap
    // button and start the stage at once.
    if (manager->firstopen) {
        manager->firstopen = false;
        _ingame.OpenInGamePanel(true);
        ZorvFramework::HideBanner();
        // Only while the start screen waits: entering the place later would stop the running stage.
        OpenUpgradeButton();
    } else {
        _ingame.OpenInGamePanel(true);
        _ingame.CloseTapToStartButton();
        TapToStartClicked();
    }
    CloseWinPanel();
    CloseFailPanel();
}

// Serves both the player's tap and the automatic start from DefaultStartPanel. The display is
// switched over before StageStart, so the stages bar is already shown when the stage begins.
void UIMANAGER_G::TapToStartClicked() {
    _ingame.CloseTapToStartButton();
    OpenLevelInfoPanel();
    CloseUpgrades();
    _ingame.CloseProgressBar();
    _ingame.OpenStagesBar();
    CloseUpgradeButton();
    KUVO_SceneManager::_instance->StageStart();
}

void UIMANAGER_G::OpenLevelInfoPanel() {
    if (!showLevelInfoPanel)
        return;
    if (LevelInfoText) {
        auto level = KUVO_SceneManager::_instance->RunningLevel();
        // With no running level the text is emptied, so the previous level's text does not stay on
        // the panel.
        LevelInfoText->text = level ? level->sceneInfo : std::string();
    }
    SetShown(LevelInfoPanel, true);
}

void UIMANAGER_G::CloseInfoPanel() {
    if (showLevelInfoPanel)
        SetShown(LevelInfoPanel, false);
}

void UIMANAGER_G::OpenWinPanel() {
    ZorvFramework::HideBanner();
    _ingame.CloseInGamePanel();
    CloseInfoPanel();
    SetShown(WinPanel, true);
    // CloseInGamePanel has just hidden the money panel, so it has to be shown again after that
    // call.
    _ingame.OpenMoneyPanel();
    // Comes after the win panel is shown, because WinPanelScript opens the in-game display when
    // enabled and that turns _settingsUI on again.
    SetShown(_settingsUI, false);
    SetShown(settingsPanel, false);
}

void UIMANAGER_G::CloseWinPanel() {
    SetShown(WinPanel, false);
}

void UIMANAGER_G::OpenFailPanel() {
    _ingame.CloseInGamePanel();
    SetShown(FailPanel, true);
}

void UIMANAGER_G::CloseFailPanel() {
    SetShown(FailPanel, false);
}

// Works in both directions: it hides the panel when internetconnectionbool is set and shows it
// otherwise, so it can be called after either change.
void UIMANAGER_G::OpenConnectionUI() {
    if (KUVO_SceneManager::_instance->internetconnectionbool)
        SetShown(ConnectionUI, false);
    else if (ConnectionUI && !ConnectionUI->activeSelf())
        ConnectionUI->SetActive(true);
}

void UIMANAGER_G::CloseConnectionButton() {
    SetShown(ConnectionUI, false);
}

// The button stays active and only moves: x 317 is its offered place, 550 its put-away place.
void UIMANAGER_G::OpenUpgradeButton() {
    if (showUpgrades)
        SlideX(UpgradeButton, 317, 0.3f);
}

void UIMANAGER_G::CloseUpgradeButton() {
    if (showUpgrades)
        SlideX(UpgradeButton, 550, 0.3f);
}

void UIMANAGER_G::UpgradeButtonClicked() {
    // Only from the start screen that waits for its tap, so no stage is running.
    bool waiting = _ingame.TaptoStartButton && _ingame.TaptoStartButton->activeSelf();
    if (!waiting || !UpgradePlace || UpgradePlace->gameObject()->activeSelf())
        return;
    CloseUpgradeButton();
    UpgradePlace->gameObject()->SetActive(true);
    OpenUpgrades();
    // Closing everything and reopening with false leaves the money, progress bar and settings, but
    // neither the level label nor the tap button. With that button gone, a second click here is
    // refused too.
    _ingame.CloseInGamePanel();
    _ingame.OpenInGamePanel(false);
    // The level is switched off while the place is shown; LeaveUpdatePlace switches it on again.
    if (auto level = KUVO_SceneManager::_instance->loadedScenePrefab)
        level->SetActive(false);
}

void UIMANAGER_G::LeaveUpdatePlace() {
    // The check makes a repeated call harmless to the flow: without it, a second one would run
    // DefaultStartPanel again and could start the stage twice.
    if (!UpgradePlace || !UpgradePlace->gameObject()->activeSelf())
        return;
    OpenUpgradeButton();
    UpgradePlace->gameObject()->SetActive(false);
    CloseUpgrades();
    // The level first, so its controller has subscribed when the start panel starts the first stage.
    if (auto level = KUVO_SceneManager::_instance->loadedScenePrefab)
        level->SetActive(true);
    // Once firstopen has been cleared, this takes the second branch, so leaving the place starts
    // the stage without another tap.
    DefaultStartPanel();
}

void UIMANAGER_G::OpenUpgrades() {
    if (showUpgrades && _upgradeManager)
        _upgradeManager->OpenAnim();
}

void UIMANAGER_G::CloseUpgrades() {
    if (showUpgrades && _upgradeManager)
        _upgradeManager->CloseAnim();
}

void UIMANAGER_G::Upgraded1() {
    if (UpgradePlace)
        UpgradePlace->Upgr1Clicked();
    platform::Log::Error("UPGRADED 1");
}

void UIMANAGER_G::Upgraded2() {
    if (UpgradePlace)
        UpgradePlace->Upgr2Clicked();
    platform::Log::Error("UPGRADED 2");
}

void UIMANAGER_G::CountMoneyUp(int amount, float duration) {
    // The amount is already in the stored money, so it is held back in full first; otherwise the
    // label would jump to the new total and then fall back.
    _ingame.moneyCountingUp += amount;
    // Both values are shared because the tween's callbacks run after this method has returned:
    // left is the tweened number, counted the whole amount this call still holds back.
    auto left = std::make_shared<float>(static_cast<float>(amount));
    auto counted = std::make_shared<int>(amount);
    platform::Ref<UIMANAGER_G> self(this);
    auto follow = [self, left, counted] {
        int now = static_cast<int>(std::lround(*left));
        // Only the change since the last step is released. For an amount of 100, when left reaches
        // 60 the held-back sum drops by 100 - 60 = 40 and counted becomes 60. Working with
        // differences lets several counts overlap on the one field.
        if (self)
            self->_ingame.moneyCountingUp -= *counted - now;
        *counted = now;
    };
    platform::Tweens::To<float>([left] { return *left; }, [left](float v) { *left = v; }, 0, duration)
        .SetTarget(this)
        .OnUpdate(follow)
        .OnKill([self, counted] {
            // A tween killed early releases the rest, 60 in the example above, so the label ends
            // at the true total. After a full run counted is already 0 and nothing changes.
            if (self)
                self->_ingame.moneyCountingUp -= *counted;
            *counted = 0;
        });
}

void UIMANAGER_G::OpenSpecialLevelOrder() {
    auto manager = KUVO_SceneManager::_instance;
    _ingame.CloseProgressBar();
    SetShown(_settingsUI, false);
    SetShown(settingsPanel, false);
    CloseWinPanel();
    SetShown(noimageAnimLoading, false);
    if (SpecialLevelImage) {
        // Hidden until a texture is known, so an old picture never shows. If the manager has none,
        // noimageAnimLoading takes its place.
        SpecialLevelImage->gameObject()->SetActive(false);
        SpecialLevelImage->texture = manager->GetSpecialLevelImage();
        if (SpecialLevelImage->texture)
            SpecialLevelImage->gameObject()->SetActive(true);
        else
            SetShown(noimageAnimLoading, true);
    }
    if (SpecialLevelInfoText)
        SpecialLevelInfoText->text = manager->GetSpecialLevelInfo();
    SetShown(SpecialLevelOrderPanel, true);
}

void UIMANAGER_G::CloseSpecialLevelPanel() {
    SetShown(SpecialLevelOrderPanel, false);
}

void UIMANAGER_G::SpecialLevelAccepted() {
    platform::Ref<UIMANAGER_G> self(this);
    // The answer may come much later, so the callback holds a Ref and tests it before use.
    EAdManager::instance->ShowRewarded("VIP_" + KUVO_SceneManager::_instance->GetSpecialLevelInfo(),
                                       [self](bool watched) {
                                           if (self)
                                               self->afterRWSpecial(watched);
                                       });
}

void UIMANAGER_G::afterRWSpecial(bool isrwwatched) {
    // Only the first answer while the offer is shown counts (the button may have been pressed twice).
    if (!isrwwatched || !SpecialLevelOrderPanel || !SpecialLevelOrderPanel->activeSelf())
        return;
    auto manager = KUVO_SceneManager::_instance;
    // Set before LevelStart, since OpenLevelPanel reads the flag to write "Special Level" in place
    // of the level number.
    manager->isOnSpecialLevel = true;
    manager->LevelStart();
    // Hiding the offer is also what makes a second answer fail the check above.
    CloseSpecialLevelPanel();
}

void UIMANAGER_G::SpecialLevelRejected() {
    platform::Ref<UIMANAGER_G> self(this);
    EAdManager::instance->ShowInter(KUVO_SceneManager::_instance->InterstitialPlacement(), [self](bool shown) {
        if (self)
            self->AfterSpecialRejectedInterstitial(shown);
    });
}

// The result is ignored: the offer is turned down whether or not an ad was shown. The open panel
// is the only condition, so a second callback does nothing.
void UIMANAGER_G::AfterSpecialRejectedInterstitial(bool) {
    if (!SpecialLevelOrderPanel || !SpecialLevelOrderPanel->activeSelf())
        return;
    KUVO_SceneManager::_instance->SpecialLevelRejected();
    CloseSpecialLevelPanel();
}

void UIMANAGER_G::OpenGiftUnlockedPanel() {
    _ingame.CloseProgressBar();
    CloseWinPanel();
    SetShown(giftUnlockedPanel, true);
}

// Opens nothing: it looks up the component and gives null while the panel is hidden, which callers
// take as no gift being offered.
platform::Ref<GiftUnlockedPanel> UIMANAGER_G::OpenGiftPanel() const {
    if (!giftUnlockedPanel || !giftUnlockedPanel->activeSelf())
        return nullptr;
    return giftUnlockedPanel->GetComponent<GiftUnlockedPanel>();
}

// Guards against late ad answers. If the ad was asked for in opening 2 and the panel is now in
// opening 3, the numbers differ and the answer is dropped; so is a second answer within one
// opening.
bool UIMANAGER_G::GiftAnswerDue(int opening) const {
    auto panel = OpenGiftPanel();
    return panel && panel->Opening() == opening && !panel->Answered();
}

void UIMANAGER_G::AcceptUnlockedGift() {
    auto panel = OpenGiftPanel();
    // Remembered before the ad starts, so the callback can tell this opening from a later one.
    int opening = panel ? panel->Opening() : 0;
    platform::Ref<UIMANAGER_G> self(this);
    EAdManager::instance->ShowRewarded("GIFT" + std::to_string(PrefManager::giftIndex()),
                                       [self, opening](bool watched) {
                                           if (self && self->GiftAnswerDue(opening))
                                               self->afterRWGift(watched);
                                       });
}

void UIMANAGER_G::afterRWGift(bool isrwwatched) {
    // An unfinished ad leaves the panel open and unanswered, so the player can still choose either
    // button.
    if (!isrwwatched)
        return;
    if (auto panel = OpenGiftPanel())
        panel->GIFTACCEPTED();
}

void UIMANAGER_G::RejectUnlockedGift() {
    auto panel = OpenGiftPanel();
    int opening = panel ? panel->Opening() : 0;
    platform::Ref<UIMANAGER_G> self(this);
    EAdManager::instance->ShowInter(KUVO_SceneManager::_instance->InterstitialPlacement(), [self, opening](bool shown) {
        if (self && self->GiftAnswerDue(opening))
            self->AfterRejectGiftInterstitial(shown);
    });
}

// The gift is rejected whether or not the ad was shown.
void UIMANAGER_G::AfterRejectGiftInterstitial(bool) {
    auto panel = OpenGiftPanel();
    // The gift was taken meanwhile: its own call moves on.
    if (!panel || panel->Answered())
        return;
    panel->GIFTREJECTED();
    KUVO_SceneManager::_instance->NextScene();
}

void UIMANAGER_G::CanvasSizeSet() {
    // Tablets scale by height alone, other screens by an even mix of width and height.
    if (auto scaler = GetComponent<platform::CanvasScaler>())
        scaler->matchWidthOrHeight = isTablet() ? 1.0f : 0.5f;
}

bool UIMANAGER_G::isTablet() {
    if (platform::Screen::dpi <= 0)
        return false;
    int longer = std::max(platform::Screen::width, platform::Screen::height);
    int shorter = std::min(platform::Screen::width, platform::Screen::height);
    if (shorter <= 0)
        return false;
    // The integer division drops the fraction, so the test means less than twice as long. A 2048 x
    // 1536 screen at 264 dpi measures about 9.7 inches with a ratio of 1 and is a tablet; 2400 x
    // 1080 at 400 dpi measures about 6.6 inches, but its ratio of 2 rules it out.
    return DeviceDiagonalSizeInInches() > 6.5f && longer / shorter < 2;
}

float UIMANAGER_G::DeviceDiagonalSizeInInches() {
    float dpi = platform::Screen::dpi;
    if (dpi <= 0)
        return 0;
    float w = static_cast<float>(platform::Screen::width) / dpi;
    float h = static_cast<float>(platform::Screen::height) / dpi;
    return std::sqrt(w * w + h * h);
}

// With isStart the level label and tap button come too. The stages bar is left out, as
// TapToStartClicked opens it when a stage begins.
void UIMANAGER_G::InGamePanel::OpenInGamePanel(bool isStart) {
    OpenMoneyPanel();
    if (isStart) {
        OpenLevelPanel();
        OpenTapToStartButton();
    }
    OpenProgressBar();
    SetShown(_instance->_settingsUI, true);
    ischeckingstats = true;
}

void UIMANAGER_G::InGamePanel::CloseInGamePanel() {
    CloseLevelPanel();
    CloseMoneyPanel();
    CloseTapToStartButton();
    CloseProgressBar();
    CloseStagesBar();
    SetShown(_instance->_settingsUI, false);
    SetShown(_instance->settingsPanel, false);
    // Stops Update from rewriting the money label, which keeps its last text until the display is
    // opened again.
    ischeckingstats = false;
}

void UIMANAGER_G::InGamePanel::OpenMoneyPanel() {
    if (_instance->showMoneyPanel)
        SetShown(moneyPanel, true);
}

// The flag guards closing as well as opening, so with it off the panel stays as the scene set it.
void UIMANAGER_G::InGamePanel::CloseMoneyPanel() {
    if (_instance->showMoneyPanel)
        SetShown(moneyPanel, false);
}

void UIMANAGER_G::InGamePanel::OpenLevelPanel() {
    if (!_instance->showLevelPanel)
        return;
    if (levelText) {
        auto manager = KUVO_SceneManager::_instance;
        levelText->text = manager && manager->isOnSpecialLevel ? std::string("Special Level")
                                                               : "LV " + std::to_string(PrefManager::gameLevel());
    }
    SetShown(levelPanel, true);
}

void UIMANAGER_G::InGamePanel::CloseLevelPanel() {
    if (_instance->showLevelPanel)
        SetShown(levelPanel, false);
}

void UIMANAGER_G::InGamePanel::OpenTapToStartButton() {
    SetShown(TaptoStartButton, true);
}

void UIMANAGER_G::InGamePanel::CloseTapToStartButton() {
    SetShown(TaptoStartButton, false);
}

void UIMANAGER_G::InGamePanel::OpenProgressBar() {
    if (!_instance->showProgressBar || !ProgressBar)
        return;
    // Shown at y 122 and put away at -400; the bar is moved, not deactivated.
    SlideY(ProgressBar, 122, 0.3f);
    // The leading :: is needed because the member ProgressBar hides the class of the same name.
    if (auto bar = ProgressBar->GetComponent<::ProgressBar>())
        bar->CallEveryOpened();
}

void UIMANAGER_G::InGamePanel::CloseProgressBar() {
    // Does not ask showProgressBar, so the bar is moved out even when it may not be opened.
    if (ProgressBar)
        SlideY(ProgressBar, -400, 0.3f);
}

void UIMANAGER_G::InGamePanel::OpenStagesBar() {
    SetShown(stagesBar, true);
}

void UIMANAGER_G::InGamePanel::CloseStagesBar() {
    SetShown(stagesBar, false);
}
