#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class GiftUnlockedPanel;
class UpgradeManager;
class UpgradeSystem;

// The game's UI manager on the game canvas: the start screen, the in-game display and the switches between
// the panels of a level's life. Also polls the core's debug keys.
class UIMANAGER_G : public platform::Behaviour {
public:
    // The in-game display: money counter, level label, tap-to-start button, progress bar and stages bar.
    struct InGamePanel {
        bool ischeckingstats = false;
        // The screen point money pickups fly to.
        platform::Ref<platform::Transform> flyingMoneyPOS;
        // The part of the stored money the counter is still counting up to.
        int moneyCountingUp = 0;
        platform::Ref<platform::GameObject> moneyPanel;
        platform::Ref<platform::Text> moneyText;
        platform::Ref<platform::GameObject> levelPanel;
        platform::Ref<platform::Text> levelText;
        platform::Ref<platform::GameObject> TaptoStartButton;
        platform::Ref<platform::GameObject> ProgressBar;
        platform::Ref<platform::GameObject> stagesBar;

        void OpenInGamePanel(bool isStart);
        void CloseInGamePanel();
        void OpenMoneyPanel();
        void CloseMoneyPanel();
        void OpenLevelPanel();
        void CloseLevelPanel();
        void OpenTapToStartButton();
        void CloseTapToStartButton();
        void OpenProgressBar();
        void CloseProgressBar();
        void OpenStagesBar();
        void CloseStagesBar();
    };

    static platform::Ref<UIMANAGER_G> _instance;

    platform::Ref<platform::GameObject> _settingsUI;
    platform::Ref<platform::GameObject> settingsPanel;
    platform::Ref<platform::GameObject> ConnectionUI;
    platform::Ref<platform::GameObject> RWPanel;
    bool showLevelPanel = true;
    bool showUpgrades = true;
    bool showMoneyPanel = true;
    bool showLevelInfoPanel = true;
    bool showmultiplierchooseWinPanel = true;
    bool showProgressBar = true;
    bool showSpecialLevels = false;
    bool showGifts = false;
    platform::Ref<platform::GameObject> WinPanel;
    platform::Ref<platform::GameObject> FailPanel;
    platform::Ref<platform::GameObject> LevelInfoPanel;
    platform::Ref<platform::Text> LevelInfoText;
    platform::Ref<platform::GameObject> SpecialLevelOrderPanel;
    platform::Ref<platform::RawImage> SpecialLevelImage;
    platform::Ref<platform::GameObject> noimageAnimLoading;
    platform::Ref<platform::Text> SpecialLevelInfoText;
    platform::Ref<platform::GameObject> giftUnlockedPanel;
    platform::Ref<UpgradeManager> _upgradeManager;
    platform::Ref<UpgradeSystem> UpgradePlace;
    platform::Ref<platform::GameObject> UpgradeButton;
    bool isgiftUnlocked = false;
    InGamePanel _ingame;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void DefaultStartPanel();
    void TapToStartClicked();
    void OpenLevelInfoPanel();
    void CloseInfoPanel();
    void OpenWinPanel();
    void CloseWinPanel();
    void OpenFailPanel();
    void CloseFailPanel();
    void OpenConnectionUI();
    void CloseConnectionButton();

    // The upgrade place: offered on the start screen only, before the first stage starts.
    void OpenUpgradeButton();
    void CloseUpgradeButton();
    void UpgradeButtonClicked();
    void LeaveUpdatePlace();
    void OpenUpgrades();
    void CloseUpgrades();
    void Upgraded1();
    void Upgraded2();
    // Money already stored: the counter shows it arriving over `duration` seconds.
    void CountMoneyUp(int amount, float duration);

    void OpenSpecialLevelOrder();
    void CloseSpecialLevelPanel();
    void SpecialLevelAccepted();
    void afterRWSpecial(bool isrwwatched);
    void SpecialLevelRejected();
    void AfterSpecialRejectedInterstitial(bool issuccess);

    void OpenGiftUnlockedPanel();
    void AcceptUnlockedGift();
    void afterRWGift(bool isrwwatched);
    void RejectUnlockedGift();
    void AfterRejectGiftInterstitial(bool issuccess);
    // The gift panel's component while the panel is open.
    platform::Ref<GiftUnlockedPanel> OpenGiftPanel() const;
    // Whether an answer asked for in that opening of the gift panel may still be taken.
    bool GiftAnswerDue(int opening) const;

    void CanvasSizeSet();
    // Diagonal above 6.5 inches and the longer side less than twice the shorter; a dpi of 0 is a phone.
    static bool isTablet();
    static float DeviceDiagonalSizeInInches();

private:
    void ListenToUpgrades();
};
