#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/flow/SceneScriptable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Event.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Text.h"

namespace platform {
class ColorPicker;
}
class GiftManager;
class VIPimagesData;
class StagesBar;
class MaterialPickerScript;
class ColorPickerUI;

// The level manager of the game scene: orders and creates the levels, raises one stage start per stage
// behind the internet gate, counts the stage ends the level's controller reports and ends the level.
// Level controllers reach the core only through its static instance.
class KUVO_SceneManager : public platform::Behaviour {
public:
    using StageEvent = platform::Event<>;
    using RWIndexInGame = platform::Event<>;
    using Level = std::shared_ptr<SceneScriptable>;

    static platform::Ref<KUVO_SceneManager> _instance;

    // Authored.
    std::vector<Level> levelcontainer;
    std::vector<Level> SpecialLevelContainer;
    std::vector<Level> order;
    std::vector<Level> SpecialLevelorder;
    std::string SpecialLevelOrdersIndexes;
    platform::Ref<platform::Camera> MainSceneCam;
    platform::Ref<GiftManager> giftmanageR_;
    platform::Ref<VIPimagesData> _vipImagesData;
    std::vector<int> defaultCharIndexListGift{0, 1, 2};
    // The debug colour picker.
    platform::Ref<MaterialPickerScript> matpickerscript;
    platform::Ref<platform::ColorPicker> _colorPicker;
    platform::Ref<::ColorPickerUI> _clrpickui;
    platform::Ref<platform::GameObject> ColorPickerUI;
    platform::Ref<platform::Text> materialNameText;
    platform::Ref<platform::Text> IndexText;
    platform::Ref<platform::GameObject> blockMatPickerObject;
    // Authoring aids.
    std::vector<platform::SpriteRef> totorialIcons;
    std::vector<Level> levelayarlama;

    // Run time.
    StageEvent stageStart;
    RWIndexInGame rwIndex;
    int choosenRWIndex = 0;
    Level currentOrder;
    Level currentSpecialOrder;
    bool isOnSpecialLevel = false;
    platform::Ref<platform::GameObject> loadedScenePrefab;
    int currentstageCount = 0;
    int currentStageIndex = 0;
    bool firstopen = true;
    std::string remoteLevelOrder;
    std::string remoteSpecialLevelOrder;
    std::vector<int> remoteOrderListIndexes;
    std::vector<int> remoteSpecialOrderListIndexes;
    std::vector<int> SpecialLevelOrdersListIndexes;
    std::string remotedCharIndexstring;
    std::vector<int> remotedCharIndexListGift;
    bool internetconnectionbool = true;
    platform::RoutineHandle internetconnection;
    // Debug state.
    int MaterialIndex = 0;
    int characterOverrideIndex = 0;
    bool ischaracterOverride = false;
    bool isTutorialONforDebugOptions = true;
    std::vector<platform::Ref<platform::GameObject>> tutorialsObjects;
    std::string levelayarstring;

    void Awake() override;
    void Start() override;

    // The mechanic contract.
    void StageCompleted();
    void CallRwToolPanel();
    void CloseRwToolPanel();
    void GetMyInitialRWToolSettings();

    // The flow.
    void StageStart();
    void afterConnectionControl();
    void StageStartAfterInterstitial(bool isStitialShowed);
    void FinishLevelDelayed();
    void LevelWinAfterInterstitial(bool isStitialShowed);
    void LevelWin(float waitTime);
    void LevelFail(float waitTime);
    void NextScene();
    void CheckSpecial();
    bool CheckSpecialLevelOffer(int level) const;
    void SpecialLevelAccepted();
    void SpecialLevelRejected();
    void LevelStart();
    void RestartScene();
    void LevelSkipped();
    void HideBannerDelayed();

    // Queries of the panels.
    bool IsThereSpecialLevelAtThisIndexes(int index) const;
    bool isGiftOrVIPExistNow() const;
    platform::TextureRef GetSpecialLevelImage() const;
    std::string GetSpecialLevelInfo() const;
    std::string GetLevelInfoForData(int gamelevel) const;
    std::string GetLevelInfo(int level) const;
    bool isBeforeAfterExist() const;
    std::string GetMyRWPrefKey() const;
    std::vector<platform::RenderTextureRef> getMyRenderTextures() const;
    // The running level's asset: the VIP one on a VIP level.
    Level RunningLevel() const;
    // The interstitial placement at the current stage index ("7-1 interstitial").
    std::string InterstitialPlacement() const;
    // Level starts so far: what a level made at one start reports is told from what the next level reports.
    int LevelStarts() const { return levelStarts_; }

    // Gifts and characters.
    int GetMyCharacterIndexforGift() const;
    int GetMyCharacterIndex() const;
    void SetMyLastOpenedCharIndex();

    // Debug operations.
    // (gamelevel - 1) modulo the length of the order, never negative; 0 for an empty order.
    int GetMySceneLevel(int gamelevel) const;
    void LoadGameSceneDebug(int gamelevel);
    // Ends the running level at once; nothing when it is already ending.
    void LevelCompleteDebug();
    void SkipButtonForDebugging();
    void CloseRWPanelDebug();
    void RefreshRemoteValuesDebug();
    void FillListRemoteDebug();
    void SetRemotesDebug();
    void ColorPickerUIOpen();
    void ColorPickerUIClose();
    void NextMaterialIndex();
    void PreviousMaterialIndex();
    void ChangedMaterialIndex(int Index);
    int GetMaterialIndex() const;
    // The number of material entries of the colour picker.
    int MaterialCount() const;
    void SetMaterialIndex(int index);
    void AssignColor();
    std::string GetMaterialName() const;
    void ColorChangedEventHandler(platform::Color clr);
    void LvelAyarlaSonraSilinecek();
    int BulIndex(const Level& level) const;
    void OpenLevelForSameContainer();
    void DelayedGetTutorialsObjects();
    void SetTutorials() {}
    void DelayedGetMaterials() {}
    void FinishLevelDebug() {}

private:
    void ReadRemoteValues();
    // The gift character order, the level order and the VIP order from the remote values.
    void ReadRemoteLists();
    // Creates the level at the counters, taking it from `normal` (wrapping) or, on a VIP level, from `special`.
    void StartLevelFrom(const std::vector<Level>& normal, const std::vector<Level>& special);
    // The colour picker's entry `step` away from the current one, shown on the slider and in the colour.
    void StepMaterialIndex(int step);
    // The level end of the debug and skip buttons, at once.
    void FinishLevelNow();
    void ReadSpecialPositions(const std::string& positions);
    // Drops VIP positions whose offer lies behind `level` (the level about to be played, minus one).
    void SkipPassedSpecialPositions(int level);
    // Entry `index` of the gift character order, clamped to the order (0 when it is empty).
    int CharacterAt(int index) const;
    // The VIP level at the VIP counter, or none when the counter is past the VIP order.
    Level SpecialAtCounter() const;
    platform::Ref<StagesBar> Bar() const;
    platform::Routine InternetGate();
    platform::Routine OpenWinPanelAfter(float waitTime);
    platform::Routine OpenFailPanelAfter(float waitTime);
    // Puts the game camera back as the scene authored it, ending what the outgoing level still had it doing.
    void ResetCamera();

    // The game camera as the scene authored it: every level starts from it.
    bool cameraKept_ = false;
    platform::Vector3 cameraPosition_;
    platform::Quaternion cameraRotation_;
    float cameraFieldOfView_ = 60;
    // The running level's last stage has ended (or a debug end came): later stage ends are ignored.
    bool levelEnding_ = false;
    // The level end ran for the running level.
    bool levelFinished_ = false;
    // The VIP positions as the scene authored them, in force while the remote value is empty.
    std::string authoredSpecialPositions_;
    // Counts level starts: an interstitial answer for an earlier level is dropped.
    int levelStarts_ = 0;
    // The wait before the win or fail panel opens.
    platform::RoutineHandle panelOpening_;
};
