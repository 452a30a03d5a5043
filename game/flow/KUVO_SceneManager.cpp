/*
 * Runs the level loop: it picks a level asset by the stored counters, instantiates its prefab,
 * holds each stage until the connection check passes, and carries stage ends through interstitials
 * to the win panel and the next level or a VIP offer. Start reads the remote lists before the
 * first LevelStart, because the counters index the lists built from them. Normal and VIP levels
 * have separate stored counters, and isOnSpecialLevel selects between them. Every level start
 * raises levelStarts_, which late interstitial answers compare with the count they captured. The
 * remainder serves gift characters, the tool panel and debug tools.
 */
#include "game/flow/KUVO_SceneManager.h"

#include <algorithm>
#include <cctype>

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/debug/ColorPickerUI.h"
#include "game/debug/MaterialPickerScript.h"
#include "game/flow/CommaList.h"
#include "game/meta/GiftManager.h"
#include "game/services/Analytics.h"
#include "game/services/EAdManager.h"
#include "game/services/GameSettings.h"
#include "game/services/HapticMngr.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/services/ToolChoicePrefs.h"
#include "game/ui/StagesBar.h"
#include "game/ui/UIMANAGER_G.h"
#include "game/ui/VIPimagesData.h"
#include "platform/base/Log.h"
#include "platform/debugpanel/ColorPicker.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TargetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using KUVO::PrefManager;
using KUVO::SaturatingAdd;

platform::Ref<KUVO_SceneManager> KUVO_SceneManager::_instance;

namespace {
// The comma expression registers the handler as a side effect of initialising this constant. At
// shutdown the static reference is dropped.
const bool resetRegistered = (platform::Engine::OnShutdown([] { KUVO_SceneManager::_instance = nullptr; }), true);
const std::string kHideBannerDelayed = "HideBannerDelayed";
const std::string kFinishLevelDelayed = "FinishLevelDelayed";

// The entry of `list` at `index`, or none outside it.
KUVO_SceneManager::Level At(const std::vector<KUVO_SceneManager::Level>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// The entries of `container` named by `indexes`; the authored order when none is usable.
std::vector<KUVO_SceneManager::Level> Rebuilt(const std::vector<KUVO_SceneManager::Level>& container,
                                              const std::vector<int>& indexes,
                                              const std::vector<KUVO_SceneManager::Level>& authored) {
    if (indexes.empty())
        return authored;
    std::vector<KUVO_SceneManager::Level> out;
    // There is no bounds check here, so indexes must have passed CommaList::Within against the
    // same container. A repeated index repeats its level: from A, B, C the indexes 2, 0, 2 give C,
    // A, C.
    for (int i : indexes)
        out.push_back(container[static_cast<std::size_t>(i)]);
    return out;
}
} // namespace

void KUVO_SceneManager::Awake() {
    _instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void KUVO_SceneManager::Start() {
    // The camera's pose is taken before the first LevelStart, whose ResetCamera restores it.
    // cameraKept_ marks the three values as valid; without a camera it stays unset and ResetCamera
    // does nothing.
    if (MainSceneCam) {
        cameraKept_ = true;
        cameraPosition_ = MainSceneCam->transform()->localPosition();
        cameraRotation_ = MainSceneCam->transform()->localRotation();
        cameraFieldOfView_ = MainSceneCam->fieldOfView;
    }
    ReadRemoteValues();
    LevelStart();
    platform::Application::targetFrameRate = 60;
    ZorvFramework::GameLoadCompleted();
}

void KUVO_SceneManager::ReadRemoteValues() {
    // The lists come first because ReadSpecialPositions cuts the positions to the length of
    // SpecialLevelorder, which is rebuilt here.
    ReadRemoteLists();
    platform::Log::Info("cekiyor");

    // The remote positions decide; the authored string stands in while the remote value is empty.
    authoredSpecialPositions_ = SpecialLevelOrdersIndexes;
    const auto& remotePositions = GameSettings::Current().VIPLevelWhichLevel();
    ReadSpecialPositions(remotePositions.empty() ? authoredSpecialPositions_ : remotePositions);
    SpecialLevelOrdersIndexes = remotePositions;
}

void KUVO_SceneManager::ReadRemoteLists() {
    const auto& settings = GameSettings::Current();
    remotedCharIndexstring = settings.GiftCharOrder();
    remotedCharIndexListGift = CommaList::Parse(remotedCharIndexstring, "giftCharOrder");
    if (remotedCharIndexListGift.empty())
        remotedCharIndexListGift = defaultCharIndexListGift;

    // Without a container the remote indexes have nothing to point into, so the order already set
    // is kept.
    if (!levelcontainer.empty()) {
        remoteLevelOrder = settings.LevelOrder();
        remoteOrderListIndexes =
            CommaList::Within(CommaList::Parse(remoteLevelOrder, "levelOrder"), levelcontainer.size(), "levelOrder");
        order = Rebuilt(levelcontainer, remoteOrderListIndexes, order);
    }
    remoteSpecialLevelOrder = settings.VIPLevelORder();
    if (!SpecialLevelContainer.empty()) {
        remoteSpecialOrderListIndexes = CommaList::Within(CommaList::Parse(remoteSpecialLevelOrder, "vipLevelOrder"),
                                                          SpecialLevelContainer.size(), "vipLevelOrder");
        SpecialLevelorder = Rebuilt(SpecialLevelContainer, remoteSpecialOrderListIndexes, SpecialLevelorder);
    }
}

// Turns the position text into SpecialLevelOrdersListIndexes, where the entry at place i belongs
// to VIP counter i. The result is ascending, free of duplicates and negatives, and no longer than
// SpecialLevelorder. With two VIP levels, "9,3,3,-1,6" sorts to -1, 3, 6, 9, loses -1, then loses
// 9, and leaves 3, 6.
void KUVO_SceneManager::ReadSpecialPositions(const std::string& positions) {
    if (auto ui = UIMANAGER_G::_instance)
        ui->showSpecialLevels = !positions.empty();
    std::vector<int> list;
    for (int p : CommaList::SortedUnique(CommaList::Parse(positions, "vipLevelWhichLevel"))) {
        if (p >= 0)
            list.push_back(p);
        else
            platform::Log::Warning("vipLevelWhichLevel: dropped the negative position " + std::to_string(p));
    }
    // Cutting from the back drops the latest positions, so the earlier ones keep their pairing
    // with the VIP counter.
    while (list.size() > SpecialLevelorder.size()) {
        platform::Log::Warning("vipLevelWhichLevel: dropped the position " + std::to_string(list.back()) +
                               " beyond the " + std::to_string(SpecialLevelorder.size()) + " VIP levels");
        list.pop_back();
    }
    SpecialLevelOrdersListIndexes = list;
}

void KUVO_SceneManager::LevelStart() {
    StartLevelFrom(order, SpecialLevelorder);
}

// Replaces the running level with the one the stored counters select from the given lists. The old
// level and its pending steps are cleared before the choice is made, so an empty normal list ends
// with no level loaded.
void KUVO_SceneManager::StartLevelFrom(const std::vector<Level>& normal, const std::vector<Level>& special) {
    int sceneLevel = PrefManager::sceneLevel();
    // The outgoing level unsubscribes now, so nothing the new level raises reaches it.
    if (loadedScenePrefab) {
        loadedScenePrefab->SetActive(false);
        platform::Destroy(loadedScenePrefab.Get());
        loadedScenePrefab = nullptr;
    }
    ResetCamera();
    // Every step still pending belongs to the outgoing level: its stage gate, its level end, its win or fail
    // panel, and (through the level-start count) the answers of the interstitials it asked for.
    ++levelStarts_;
    CancelInvoke(kFinishLevelDelayed);
    if (internetconnection)
        StopCoroutine(internetconnection);
    if (panelOpening_)
        StopCoroutine(panelOpening_);
    // levelEnding_ makes StageCompleted ignore further stage ends, and levelFinished_ lets the
    // level end run once. Both must be cleared here or the new level could not finish.
    levelEnding_ = false;
    levelFinished_ = false;
    currentStageIndex = 0;
    currentstageCount = 0;
    auto vip = At(special, PrefManager::SpecialSceneLevel());
    // An accepted VIP level whose counter no longer leads to an entry falls back to the normal
    // level instead of using a null asset.
    if (isOnSpecialLevel && !vip) {
        platform::Log::Warning("no VIP level at the VIP counter " + std::to_string(PrefManager::SpecialSceneLevel()));
        isOnSpecialLevel = false;
    }
    Level asset;
    if (isOnSpecialLevel) {
        currentSpecialOrder = vip;
        asset = currentSpecialOrder;
    } else {
        if (normal.empty()) {
            platform::Log::Error("no levels in the level order");
            return;
        }
        // Past the end the order begins again. With 20 levels, finishing index 19 stores 20, which
        // is reset to 0 here, while gameLevel goes on counting.
        if (sceneLevel < 0 || static_cast<std::size_t>(sceneLevel) >= normal.size()) {
            sceneLevel = 0;
            PrefManager::sceneLevel(0);
        }
        currentOrder = normal[static_cast<std::size_t>(sceneLevel)];
        asset = currentOrder;
    }
    loadedScenePrefab = platform::Instantiate(asset->ScenePrefab, transform());
    currentstageCount = asset->stagesCount;
    UIMANAGER_G::_instance->DefaultStartPanel();
    KUVO::Analytics::LevelStart(PrefManager::GetCurrentLevelForAnalytics());
    // This follows the instantiation so that the lights the level brings along are found too.
    for (auto& light : platform::GameObject::FindObjectsOfType<platform::Light>())
        light->shadowStrength = 0.3f;
}

void KUVO_SceneManager::ResetCamera() {
    if (!cameraKept_ || !MainSceneCam)
        return;
    auto* camera = MainSceneCam.Get();
    // Tweens are stopped before the pose is restored, since a running one would overwrite it on
    // its next step. They are bound to their target, so the camera and its transform each need
    // their own call.
    platform::DOKill(camera);
    platform::DOKill(camera->transform());
    camera->transform()->SetLocalPosition(cameraPosition_);
    camera->transform()->SetLocalRotation(cameraRotation_);
    camera->fieldOfView = cameraFieldOfView_;
}

// The previous gate is stopped first; two gates running together would each raise stageStart for
// the same stage.
void KUVO_SceneManager::StageStart() {
    if (internetconnection)
        StopCoroutine(internetconnection);
    internetconnection = StartCoroutine(InternetGate());
}

// Polls every half second until play is allowed, then starts the stage exactly once and ends. The
// settings are fetched anew on each pass, so a changed value takes effect while the popup is open.
platform::Routine KUVO_SceneManager::InternetGate() {
    while (true) {
        const auto& settings = GameSettings::Current();
        // The gate holds only when offline play is disallowed, the network is unreachable and the
        // level has reached the threshold. With a threshold of 5, level 4 starts offline and level
        // 5 waits.
        if (!settings.CanPlayWithNoInternet() && !ZorvFramework::HasInternetReachability() &&
            PrefManager::gameLevel() >= settings.LevelsBeforeNoInternetPopup()) {
            internetconnectionbool = false;
            UIMANAGER_G::_instance->OpenConnectionUI();
            co_await platform::WaitForSeconds{0.5};
            continue;
        }
        internetconnectionbool = true;
        UIMANAGER_G::_instance->CloseConnectionButton();
        afterConnectionControl();
        co_return;
    }
}

void KUVO_SceneManager::afterConnectionControl() {
    if (stageStart)
        stageStart.Invoke();
    ZorvFramework::ShowBanner();
    // currentStageIndex counts from 0 and the analytics from 1, so the first stage is reported as
    // 1.
    KUVO::Analytics::StageStart(PrefManager::GetCurrentLevelForAnalytics(), currentStageIndex + 1);
}

// Ends the current stage. The answer of StagesBar::StageCompleted decides whether it was the last:
// if so, the level end is scheduled; otherwise the next stage starts, after an interstitial when
// the settings ask for one.
void KUVO_SceneManager::StageCompleted() {
    if (levelEnding_) {
        platform::Log::Warning("a stage end after the level ended is ignored");
        return;
    }
    KUVO::HapticMngr::StopRegularHaptic();
    bool last = StagesBar::StageCompleted();
    KUVO::HapticMngr::HapticMedium();
    KUVO::Analytics::StageComplete(PrefManager::GetCurrentLevelForAnalytics(), currentStageIndex + 1, last);
    if (last) {
        levelEnding_ = true;
        // Scheduled under a name so that a new level start can cancel it and FinishLevelNow can
        // bring it forward.
        Invoke(kFinishLevelDelayed, 0.8, [this] { FinishLevelDelayed(); });
    } else if (GameSettings::Current().HasAdsEndOfStages()) {
        platform::Ref<KUVO_SceneManager> self(this);
        // The answer can come after the level was replaced. If it was asked for at count 7 and a
        // restart made the count 8, it is dropped; otherwise it would advance a stage of the new
        // level. The reference check covers a manager that is gone by then.
        EAdManager::instance->ShowInter(InterstitialPlacement(), [self, run = levelStarts_](bool shown) {
            if (self && self->levelStarts_ == run)
                self->StageStartAfterInterstitial(shown);
        });
    } else {
        StageStartAfterInterstitial(false);
    }
    if (_vipImagesData)
        _vipImagesData->GetData();
}

// The level goes on whether or not an ad was shown, so the argument is unused. The index is raised
// before the bar is refreshed and the stage started, because the stage's analytics read it.
void KUVO_SceneManager::StageStartAfterInterstitial(bool) {
    ++currentStageIndex;
    if (auto bar = Bar())
        bar->SetPanel();
    StageStart();
}

// Reached from the delayed call and from the debug shortcuts; levelFinished_ lets only the first
// one through for each level start.
void KUVO_SceneManager::FinishLevelDelayed() {
    if (levelFinished_)
        return;
    // Set here as well because a debug finish can come before the last stage has ended; a stage
    // end arriving afterwards is then ignored.
    levelEnding_ = true;
    levelFinished_ = true;
    // Called ahead of the condition so that it runs at every level end. Inside the condition,
    // disabled level-end ads would short-circuit past it.
    bool ratingShown = ZorvFramework::ReadyToShowRating(true);
    // A rating prompt, a due gift or a VIP position takes the place of the interstitial, and the
    // win follows directly.
    if (!GameSettings::Current().HasAdsEndOfLevels() || ratingShown || isGiftOrVIPExistNow()) {
        LevelWinAfterInterstitial(false);
        return;
    }
    platform::Ref<KUVO_SceneManager> self(this);
    EAdManager::instance->ShowInter(InterstitialPlacement(), [self, run = levelStarts_](bool shown) {
        if (self && self->levelStarts_ == run)
            self->LevelWinAfterInterstitial(shown);
    });
}

// Moves the index one past the stage just ended, so the bar is refreshed as completed: after the
// third stage it goes from 2 to 3.
void KUVO_SceneManager::LevelWinAfterInterstitial(bool) {
    ++currentStageIndex;
    if (auto bar = Bar())
        bar->SetPanel();
    LevelWin(0.5f);
}

// The win is reported at once and only the panel waits. The coroutine is kept in panelOpening_ so
// that a level start can stop it; otherwise the panel could open over the next level.
void KUVO_SceneManager::LevelWin(float waitTime) {
    KUVO::Analytics::LevelWin(PrefManager::GetCurrentLevelForAnalytics());
    panelOpening_ = StartCoroutine(OpenWinPanelAfter(waitTime));
}

platform::Routine KUVO_SceneManager::OpenWinPanelAfter(float waitTime) {
    if (waitTime > 0)
        co_await platform::WaitForSeconds{waitTime};
    UIMANAGER_G::_instance->OpenWinPanel();
}

void KUVO_SceneManager::LevelFail(float waitTime) {
    KUVO::Analytics::LevelFail(PrefManager::GetCurrentLevelForAnalytics());
    panelOpening_ = StartCoroutine(OpenFailPanelAfter(waitTime));
}

platform::Routine KUVO_SceneManager::OpenFailPanelAfter(float waitTime) {
    if (waitTime > 0)
        co_await platform::WaitForSeconds{waitTime};
    UIMANAGER_G::_instance->OpenFailPanel();
}

// A finished VIP level moves only the VIP counter, so play resumes at the normal level that was
// already due. A normal level moves both its place in the order and the level number.
void KUVO_SceneManager::NextScene() {
    if (isOnSpecialLevel) {
        isOnSpecialLevel = false;
        PrefManager::SpecialSceneLevel(SaturatingAdd(PrefManager::SpecialSceneLevel(), 1));
    } else {
        PrefManager::sceneLevel(SaturatingAdd(PrefManager::sceneLevel(), 1));
        PrefManager::gameLevel(SaturatingAdd(PrefManager::gameLevel(), 1));
    }
    CheckSpecial();
}

// Offers the VIP level due after the level just finished, or starts the next level. After game
// level 5, gameLevel is 6 and level is 5, so position 4 matches: positions are zero-based numbers
// of finished levels. When a VIP level ends, the raised counter points to a later position, so the
// same offer does not come twice.
void KUVO_SceneManager::CheckSpecial() {
    int level = PrefManager::gameLevel() - 1;
    SkipPassedSpecialPositions(level);
    if (CheckSpecialLevelOffer(level))
        UIMANAGER_G::_instance->OpenSpecialLevelOrder();
    else
        LevelStart();
}

// Must run before the offer check, which compares only the position at the counter; one already
// passed would never match and would hold back all later ones. With positions 4, 9, 14, counter 0
// and level 10, 4 is below 9 and is skipped, then 9 stays and is offered.
void KUVO_SceneManager::SkipPassedSpecialPositions(int level) {
    int counter = std::max(0, PrefManager::SpecialSceneLevel());
    int start = counter;
    while (static_cast<std::size_t>(counter) < SpecialLevelOrdersListIndexes.size() &&
           SpecialLevelOrdersListIndexes[static_cast<std::size_t>(counter)] < level - 1) {
        platform::Log::Warning("skipped the passed VIP position " +
                               std::to_string(SpecialLevelOrdersListIndexes[static_cast<std::size_t>(counter)]));
        ++counter;
    }
    if (counter != start)
        PrefManager::SpecialSceneLevel(counter);
}

bool KUVO_SceneManager::CheckSpecialLevelOffer(int level) const {
    int counter = PrefManager::SpecialSceneLevel();
    return counter >= 0 && static_cast<std::size_t>(counter) < SpecialLevelOrdersListIndexes.size() &&
           SpecialLevelOrdersListIndexes[static_cast<std::size_t>(counter)] == level - 1;
}

// The VIP counter stays as it is until NextScene, so a restart loads the same VIP level again.
void KUVO_SceneManager::SpecialLevelAccepted() {
    isOnSpecialLevel = true;
    LevelStart();
}

// A refusal uses up the position. The normal counters were already advanced by NextScene, so
// LevelStart loads the next normal level.
void KUVO_SceneManager::SpecialLevelRejected() {
    PrefManager::SpecialSceneLevel(SaturatingAdd(PrefManager::SpecialSceneLevel(), 1));
    LevelStart();
}

void KUVO_SceneManager::RestartScene() {
    KUVO::Analytics::LevelRestart(PrefManager::GetCurrentLevelForAnalytics());
    LevelStart();
}

void KUVO_SceneManager::LevelSkipped() {
    // Reported before NextScene, which changes the counters that identify the level.
    KUVO::Analytics::LevelSkipped(PrefManager::GetCurrentLevelForAnalytics());
    NextScene();
}

void KUVO_SceneManager::HideBannerDelayed() {
    ZorvFramework::HideBanner();
}

void KUVO_SceneManager::CallRwToolPanel() {
    UIMANAGER_G::_instance->RWPanel->SetActive(true);
    ZorvFramework::HideBanner();
    // The hide is repeated so that a banner turning up shortly after the panel opened is removed
    // as well.
    for (double delay : {0.2, 1.0, 2.0})
        Invoke(kHideBannerDelayed, delay, [this] { HideBannerDelayed(); });
}

void KUVO_SceneManager::CloseRwToolPanel() {
    UIMANAGER_G::_instance->RWPanel->SetActive(false);
    // Pending hides are cancelled before the banner is shown, or one of them would take it away
    // again.
    CancelInvoke(kHideBannerDelayed);
    ZorvFramework::ShowBanner();
}

void KUVO_SceneManager::GetMyInitialRWToolSettings() {
    auto asset = RunningLevel();
    if (!asset || asset->rwMechanic == SceneScriptable::RWPanelMechanics::NORW)
        return;
    // The index is stored before the event is raised, so listeners already read the new choice.
    // Levels with NORW raise nothing.
    choosenRWIndex = ToolChoicePrefs::LastIndex(GetMyRWPrefKey()).Read();
    rwIndex.Invoke();
}

bool KUVO_SceneManager::IsThereSpecialLevelAtThisIndexes(int index) const {
    return std::find(SpecialLevelOrdersListIndexes.begin(), SpecialLevelOrdersListIndexes.end(), index) !=
           SpecialLevelOrdersListIndexes.end();
}

// Meant for the level end, before NextScene raises gameLevel. On game level 5 it looks for VIP
// position 4, the same one CheckSpecial tests once gameLevel is 6.
bool KUVO_SceneManager::isGiftOrVIPExistNow() const {
    int level = PrefManager::gameLevel();
    return (giftmanageR_ && giftmanageR_->IsThereGiftAtThisIndexes(level)) ||
           IsThereSpecialLevelAtThisIndexes(level - 1);
}

KUVO_SceneManager::Level KUVO_SceneManager::SpecialAtCounter() const {
    return At(SpecialLevelorder, PrefManager::SpecialSceneLevel());
}

platform::TextureRef KUVO_SceneManager::GetSpecialLevelImage() const {
    auto level = SpecialAtCounter();
    if (!level || !_vipImagesData)
        return nullptr;
    const auto& images = _vipImagesData->_image;
    int index = level->levelimageIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= images.size())
        return nullptr;
    return images[static_cast<std::size_t>(index)];
}

std::string KUVO_SceneManager::GetSpecialLevelInfo() const {
    auto level = SpecialAtCounter();
    return level ? level->sceneInfo : std::string();
}

// While a VIP level runs, its own text is returned and the argument is ignored.
std::string KUVO_SceneManager::GetLevelInfo(int level) const {
    if (isOnSpecialLevel)
        return GetSpecialLevelInfo();
    if (order.empty())
        return {};
    return order[static_cast<std::size_t>(GetMySceneLevel(level))]->sceneInfo;
}

std::string KUVO_SceneManager::GetLevelInfoForData(int gamelevel) const {
    // The running level is named by its own asset: the order may have changed length since its place was
    // stored, and then the level number no longer leads to it.
    auto running = RunningLevel();
    auto text = running && gamelevel == PrefManager::gameLevel() ? running->sceneInfo : GetLevelInfo(gamelevel);
    std::replace(text.begin(), text.end(), ' ', '_');
    // Together with the replacement above, "Big Room" becomes "big_room". The lambda takes
    // unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Null until a level of the selected kind has been started, so callers check it before use.
KUVO_SceneManager::Level KUVO_SceneManager::RunningLevel() const {
    return isOnSpecialLevel ? currentSpecialOrder : currentOrder;
}

bool KUVO_SceneManager::isBeforeAfterExist() const {
    auto level = RunningLevel();
    return level && level->before != nullptr;
}

std::string KUVO_SceneManager::GetMyRWPrefKey() const {
    auto level = RunningLevel();
    return SceneScriptable::MechanicName(level ? level->rwMechanic : SceneScriptable::RWPanelMechanics::NORW);
}

// Always answers three entries, null ones when no level runs, so places 0 to 2 can be read without
// a size check.
std::vector<platform::RenderTextureRef> KUVO_SceneManager::getMyRenderTextures() const {
    auto level = RunningLevel();
    if (!level)
        return {nullptr, nullptr, nullptr};
    return {level->tool1, level->tool2, level->tool3};
}

// Uses the zero-based stage index, so both callers must build the text before raising it. The
// third stage of level 12 gives "12-2 interstitial".
std::string KUVO_SceneManager::InterstitialPlacement() const {
    return std::to_string(PrefManager::gameLevel()) + "-" + std::to_string(currentStageIndex) + " interstitial";
}

// Indexes outside the list take its nearest end: in 3, 7, 9 the index 5 gives 9 and -1 gives 3. An
// empty list gives 0.
int KUVO_SceneManager::CharacterAt(int index) const {
    if (remotedCharIndexListGift.empty())
        return 0;
    auto last = static_cast<int>(remotedCharIndexListGift.size()) - 1;
    return remotedCharIndexListGift[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Looks one entry ahead because entry 0 is the starting character. With giftIndex 0, the next gift
// is entry 1.
int KUVO_SceneManager::GetMyCharacterIndexforGift() const {
    return CharacterAt(SaturatingAdd(PrefManager::giftIndex(), 1));
}

int KUVO_SceneManager::GetMyCharacterIndex() const {
    // The stored value is the outfit of the last gift taken; before any, the character owned from the start.
    if (platform::PlayerPrefs::HasKey(PrefManager::_lastopenedcharindex))
        return PrefManager::lastOpenedCharIndex();
    return CharacterAt(0);
}

// Takes the entry at giftIndex itself. With giftIndex 1 it stores entry 1, the one
// GetMyCharacterIndexforGift named while giftIndex was 0.
void KUVO_SceneManager::SetMyLastOpenedCharIndex() {
    PrefManager::lastOpenedCharIndex(CharacterAt(PrefManager::giftIndex()));
}

platform::Ref<StagesBar> KUVO_SceneManager::Bar() const {
    auto ui = UIMANAGER_G::_instance;
    if (!ui || !ui->_ingame.stagesBar)
        return nullptr;
    return ui->_ingame.stagesBar->GetComponent<StagesBar>();
}

int KUVO_SceneManager::GetMySceneLevel(int gamelevel) const {
    if (order.empty())
        return 0;
    long n = static_cast<long>(order.size());
    // Maps level numbers from 1 onto the order, repeating it: with 20 levels, 1 gives 0, 20 gives
    // 19 and 21 gives 0. Adding n keeps the result in range for numbers below 1, where the C++
    // remainder is negative; 0 gives 19.
    return static_cast<int>(((static_cast<long>(gamelevel) - 1) % n + n) % n);
}

void KUVO_SceneManager::LoadGameSceneDebug(int gamelevel) {
    PrefManager::gameLevel(gamelevel);
    PrefManager::sceneLevel(GetMySceneLevel(gamelevel));
    // The level asked for is a normal one.
    isOnSpecialLevel = false;
    CloseRWPanelDebug();
    UIMANAGER_G::_instance->_ingame.CloseStagesBar();
    LevelStart();
}

void KUVO_SceneManager::LevelCompleteDebug() {
    CloseRWPanelDebug();
    // Won from its start screen, the level leaves no way into one of its stages or the upgrade place.
    if (auto ui = UIMANAGER_G::_instance) {
        ui->_ingame.CloseTapToStartButton();
        ui->CloseUpgradeButton();
    }
    FinishLevelNow();
}

void KUVO_SceneManager::SkipButtonForDebugging() {
    CloseRwToolPanel();
    FinishLevelNow();
}

void KUVO_SceneManager::FinishLevelNow() {
    // The level end pending after a last stage runs now instead; once the level ended this does nothing.
    CancelInvoke(kFinishLevelDelayed);
    FinishLevelDelayed();
}

// Unlike CloseRwToolPanel, this does not bring the banner back, and it tolerates a missing UI or
// panel.
void KUVO_SceneManager::CloseRWPanelDebug() {
    if (auto ui = UIMANAGER_G::_instance; ui && ui->RWPanel)
        ui->RWPanel->SetActive(false);
    CancelInvoke(kHideBannerDelayed);
}

void KUVO_SceneManager::RefreshRemoteValuesDebug() {
    FillListRemoteDebug();
    SetRemotesDebug();
}

void KUVO_SceneManager::FillListRemoteDebug() {
    // As at game start: an empty remote value leaves the authored positions in force.
    ReadSpecialPositions(SpecialLevelOrdersIndexes.empty() ? authoredSpecialPositions_ : SpecialLevelOrdersIndexes);
    SpecialLevelOrdersIndexes.clear();
}

void KUVO_SceneManager::SetRemotesDebug() {
    ReadRemoteLists();
    SpecialLevelOrdersIndexes = GameSettings::Current().VIPLevelWhichLevel();
}

int KUVO_SceneManager::MaterialCount() const {
    return matpickerscript ? static_cast<int>(matpickerscript->_mymaterialsettings.size()) : 0;
}

void KUVO_SceneManager::ColorPickerUIOpen() {
    if (ColorPickerUI)
        ColorPickerUI->SetActive(true);
    AssignColor();
}

void KUVO_SceneManager::ColorPickerUIClose() {
    if (ColorPickerUI)
        ColorPickerUI->SetActive(false);
}

void KUVO_SceneManager::NextMaterialIndex() {
    StepMaterialIndex(1);
}

void KUVO_SceneManager::PreviousMaterialIndex() {
    StepMaterialIndex(-1);
}

// Stepping stops at the ends, because SetMaterialIndex clamps: with five entries, a step forward
// from 4 stays at 4. The slider is set without notification, so the move raises no slider change
// of its own.
void KUVO_SceneManager::StepMaterialIndex(int step) {
    SetMaterialIndex(GetMaterialIndex() + step);
    if (_clrpickui && _clrpickui->IndexSlider)
        _clrpickui->IndexSlider->SetValueWithoutNotify(static_cast<float>(MaterialIndex));
    AssignColor();
}

void KUVO_SceneManager::ChangedMaterialIndex(int Index) {
    SetMaterialIndex(Index);
    AssignColor();
}

// Wraps a stored index into the present list, so it stays usable after the list became shorter: 7
// with five entries gives 2.
int KUVO_SceneManager::GetMaterialIndex() const {
    int n = MaterialCount();
    if (n == 0)
        return MaterialIndex;
    return (MaterialIndex % n + n) % n;
}

// The blocking object is hidden only while the chosen entry's object is active in the scene; with
// no entries, or an entry without an object, it is shown.
void KUVO_SceneManager::SetMaterialIndex(int index) {
    int n = MaterialCount();
    MaterialIndex = index < 0 || n == 0 ? 0 : std::min(index, n - 1);
    bool shown = true;
    if (n > 0) {
        auto& entry = matpickerscript->_mymaterialsettings[static_cast<std::size_t>(MaterialIndex)];
        shown = !(entry._object && entry._object->activeInHierarchy());
    }
    if (blockMatPickerObject)
        blockMatPickerObject->SetActive(shown);
}

void KUVO_SceneManager::AssignColor() {
    // With no entries there is no material whose colour the picker could show.
    int n = MaterialCount();
    if (n == 0)
        return;
    int index = GetMaterialIndex();
    auto& entry = matpickerscript->_mymaterialsettings[static_cast<std::size_t>(index)];
    if (_colorPicker && entry._mat)
        _colorPicker->SetColor(entry._mat->color());
    if (materialNameText)
        materialNameText->text = entry.name;
    if (IndexText)
        IndexText->text = "Index : " + std::to_string(index);
    if (_clrpickui && _clrpickui->IndexSlider)
        _clrpickui->IndexSlider->maxValue = static_cast<float>(n - 1);
}

std::string KUVO_SceneManager::GetMaterialName() const {
    if (MaterialCount() == 0)
        return {};
    return matpickerscript->_mymaterialsettings[static_cast<std::size_t>(GetMaterialIndex())].name;
}

void KUVO_SceneManager::ColorChangedEventHandler(platform::Color clr) {
    if (MaterialCount() == 0)
        return;
    auto& entry = matpickerscript->_mymaterialsettings[static_cast<std::size_t>(GetMaterialIndex())];
    if (entry._mat)
        entry._mat->SetColor(clr);
}

// Answers -1 for a level that is not in the container.
int KUVO_SceneManager::BulIndex(const Level& level) const {
    auto it = std::find(levelcontainer.begin(), levelcontainer.end(), level);
    return it == levelcontainer.end() ? -1 : static_cast<int>(it - levelcontainer.begin());
}

// Writes container indexes as a comma list: the container's third and first levels add "2,0,". The
// text is appended to what levelayarstring already holds.
void KUVO_SceneManager::LvelAyarlaSonraSilinecek() {
    for (auto& level : levelayarlama)
        levelayarstring += std::to_string(BulIndex(level)) + ",";
}

// Here the stored counters index the containers directly and the orders are bypassed: sceneLevel 4
// loads levelcontainer[4]. The wrap to 0 then follows the container's size.
void KUVO_SceneManager::OpenLevelForSameContainer() {
    StartLevelFrom(levelcontainer, SpecialLevelContainer);
}

void KUVO_SceneManager::DelayedGetTutorialsObjects() {
    tutorialsObjects.clear();
    if (!loadedScenePrefab)
        return;
    // A missing sprite is never an icon, even if the icon list holds an empty entry.
    auto isIcon = [this](const platform::SpriteRef& sprite) {
        return sprite && std::find(totorialIcons.begin(), totorialIcons.end(), sprite) != totorialIcons.end();
    };
    // Passing true includes inactive children, so tutorial objects that are still hidden are
    // collected as well.
    for (auto& r : loadedScenePrefab->GetComponentsInChildren<platform::SpriteRenderer>(true))
        if (isIcon(r->sprite))
            tutorialsObjects.emplace_back(r->gameObject());
    for (auto& image : loadedScenePrefab->GetComponentsInChildren<platform::Image>(true))
        if (isIcon(image->sprite))
            tutorialsObjects.emplace_back(image->gameObject());
}
