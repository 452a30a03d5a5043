#include "game/flow/KUVO_SceneManager.h"

#include <algorithm>
#include <cctype>

#include "framework/core/ZorvFramework.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/flow/CommaList.h"
#include "game/meta/GiftManager.h"
#include "game/services/Analytics.h"
#include "game/services/EAdManager.h"
#include "game/services/GameSettings.h"
#include "game/services/HapticMngr.h"
#include "game/services/PrefManager.h"
#include "game/ui/StagesBar.h"
#include "game/ui/UIMANAGER_G.h"
#include "game/ui/VIPimagesData.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Light.h"

using KUVO::PrefManager;

platform::Ref<KUVO_SceneManager> KUVO_SceneManager::_instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { KUVO_SceneManager::_instance = nullptr; }), true);
const std::string kHideBannerDelayed = "HideBannerDelayed";

// The entries of `container` named by `indexes`; the authored order when none is usable.
std::vector<KUVO_SceneManager::Level> Rebuilt(const std::vector<KUVO_SceneManager::Level>& container,
                                              const std::vector<int>& indexes,
                                              const std::vector<KUVO_SceneManager::Level>& authored) {
    if (indexes.empty())
        return authored;
    std::vector<KUVO_SceneManager::Level> out;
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
    ReadRemoteValues();
    LevelStart();
    platform::Application::targetFrameRate = 60;
    ZorvFramework::GameLoadCompleted();
}

void KUVO_SceneManager::ReadRemoteValues() {
    const auto& settings = GameSettings::Current();
    remotedCharIndexstring = settings.GiftCharOrder();
    remotedCharIndexListGift = CommaList::Parse(remotedCharIndexstring, "giftCharOrder");
    if (remotedCharIndexListGift.empty())
        remotedCharIndexListGift = defaultCharIndexListGift;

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
    platform::Log::Info("cekiyor");

    // The remote positions decide; the authored string stands in while the remote value is empty.
    const auto& remotePositions = settings.VIPLevelWhichLevel();
    ReadSpecialPositions(remotePositions.empty() ? SpecialLevelOrdersIndexes : remotePositions);
    SpecialLevelOrdersIndexes = remotePositions;
}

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
    while (list.size() > SpecialLevelorder.size()) {
        platform::Log::Warning("vipLevelWhichLevel: dropped the position " + std::to_string(list.back()) +
                               " beyond the " + std::to_string(SpecialLevelorder.size()) + " VIP levels");
        list.pop_back();
    }
    SpecialLevelOrdersListIndexes = list;
}

void KUVO_SceneManager::LevelStart() {
    int sceneLevel = PrefManager::sceneLevel();
    // The outgoing level unsubscribes now, so nothing the new level raises reaches it.
    if (loadedScenePrefab) {
        loadedScenePrefab->SetActive(false);
        platform::Destroy(loadedScenePrefab.Get());
        loadedScenePrefab = nullptr;
    }
    currentStageIndex = 0;
    currentstageCount = 0;
    if (isOnSpecialLevel && !SpecialAtCounter()) {
        platform::Log::Warning("no VIP level at the VIP counter " + std::to_string(PrefManager::SpecialSceneLevel()));
        isOnSpecialLevel = false;
    }
    Level asset;
    if (isOnSpecialLevel) {
        currentSpecialOrder = SpecialAtCounter();
        asset = currentSpecialOrder;
    } else {
        if (order.empty()) {
            platform::Log::Error("no levels in the level order");
            return;
        }
        if (sceneLevel < 0 || static_cast<std::size_t>(sceneLevel) >= order.size()) {
            sceneLevel = 0;
            PrefManager::sceneLevel(0);
        }
        currentOrder = order[static_cast<std::size_t>(sceneLevel)];
        asset = currentOrder;
    }
    loadedScenePrefab = platform::Instantiate(asset->ScenePrefab, transform());
    currentstageCount = asset->stagesCount;
    UIMANAGER_G::_instance->DefaultStartPanel();
    KUVO::Analytics::LevelStart(PrefManager::GetCurrentLevelForAnalytics());
    for (auto& light : platform::GameObject::FindObjectsOfType<platform::Light>())
        light->shadowStrength = 0.3f;
}

void KUVO_SceneManager::StageStart() {
    if (internetconnection)
        StopCoroutine(internetconnection);
    internetconnection = StartCoroutine(InternetGate());
}

platform::Routine KUVO_SceneManager::InternetGate() {
    while (true) {
        const auto& settings = GameSettings::Current();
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
    KUVO::Analytics::StageStart(PrefManager::GetCurrentLevelForAnalytics(), currentStageIndex + 1);
}

void KUVO_SceneManager::StageCompleted() {
    KUVO::HapticMngr::StopRegularHaptic();
    bool last = StagesBar::StageCompleted();
    KUVO::HapticMngr::HapticMedium();
    KUVO::Analytics::StageComplete(PrefManager::GetCurrentLevelForAnalytics(), currentStageIndex + 1, last);
    if (last) {
        Invoke("FinishLevelDelayed", 0.8, [this] { FinishLevelDelayed(); });
    } else if (GameSettings::Current().HasAdsEndOfStages()) {
        platform::Ref<KUVO_SceneManager> self(this);
        EAdManager::instance->ShowInter(InterstitialPlacement(), [self](bool shown) {
            if (self)
                self->StageStartAfterInterstitial(shown);
        });
    } else {
        StageStartAfterInterstitial(false);
    }
    if (_vipImagesData)
        _vipImagesData->GetData();
}

void KUVO_SceneManager::StageStartAfterInterstitial(bool) {
    ++currentStageIndex;
    if (auto bar = Bar())
        bar->SetPanel();
    StageStart();
}

void KUVO_SceneManager::FinishLevelDelayed() {
    bool ratingShown = ZorvFramework::ReadyToShowRating(true);
    if (!GameSettings::Current().HasAdsEndOfLevels() || ratingShown || isGiftOrVIPExistNow()) {
        LevelWinAfterInterstitial(false);
        return;
    }
    platform::Ref<KUVO_SceneManager> self(this);
    EAdManager::instance->ShowInter(InterstitialPlacement(), [self](bool shown) {
        if (self)
            self->LevelWinAfterInterstitial(shown);
    });
}

void KUVO_SceneManager::LevelWinAfterInterstitial(bool) {
    ++currentStageIndex;
    if (auto bar = Bar())
        bar->SetPanel();
    LevelWin(0.5f);
}

void KUVO_SceneManager::LevelWin(float waitTime) {
    KUVO::Analytics::LevelWin(PrefManager::GetCurrentLevelForAnalytics());
    StartCoroutine(OpenWinPanelAfter(waitTime));
}

platform::Routine KUVO_SceneManager::OpenWinPanelAfter(float waitTime) {
    if (waitTime > 0)
        co_await platform::WaitForSeconds{waitTime};
    UIMANAGER_G::_instance->OpenWinPanel();
}

void KUVO_SceneManager::LevelFail(float waitTime) {
    KUVO::Analytics::LevelFail(PrefManager::GetCurrentLevelForAnalytics());
    StartCoroutine(OpenFailPanelAfter(waitTime));
}

platform::Routine KUVO_SceneManager::OpenFailPanelAfter(float waitTime) {
    if (waitTime > 0)
        co_await platform::WaitForSeconds{waitTime};
    UIMANAGER_G::_instance->OpenFailPanel();
}

void KUVO_SceneManager::NextScene() {
    if (isOnSpecialLevel) {
        isOnSpecialLevel = false;
        PrefManager::SpecialSceneLevel(PrefManager::SpecialSceneLevel() + 1);
    } else {
        PrefManager::sceneLevel(PrefManager::sceneLevel() + 1);
        PrefManager::gameLevel(PrefManager::gameLevel() + 1);
    }
    CheckSpecial();
}

void KUVO_SceneManager::CheckSpecial() {
    int level = PrefManager::gameLevel() - 1;
    SkipPassedSpecialPositions(level);
    if (CheckSpecialLevelOffer(level))
        UIMANAGER_G::_instance->OpenSpecialLevelOrder();
    else
        LevelStart();
}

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

void KUVO_SceneManager::SpecialLevelAccepted() {
    isOnSpecialLevel = true;
    LevelStart();
}

void KUVO_SceneManager::SpecialLevelRejected() {
    PrefManager::SpecialSceneLevel(PrefManager::SpecialSceneLevel() + 1);
    LevelStart();
}

void KUVO_SceneManager::RestartScene() {
    KUVO::Analytics::LevelRestart(PrefManager::GetCurrentLevelForAnalytics());
    LevelStart();
}

void KUVO_SceneManager::LevelSkipped() {
    KUVO::Analytics::LevelSkipped(PrefManager::GetCurrentLevelForAnalytics());
    NextScene();
}

void KUVO_SceneManager::HideBannerDelayed() {
    ZorvFramework::HideBanner();
}

void KUVO_SceneManager::CallRwToolPanel() {
    UIMANAGER_G::_instance->RWPanel->SetActive(true);
    ZorvFramework::HideBanner();
    for (double delay : {0.2, 1.0, 2.0})
        Invoke(kHideBannerDelayed, delay, [this] { HideBannerDelayed(); });
}

void KUVO_SceneManager::CloseRwToolPanel() {
    UIMANAGER_G::_instance->RWPanel->SetActive(false);
    CancelInvoke(kHideBannerDelayed);
    ZorvFramework::ShowBanner();
}

void KUVO_SceneManager::GetMyInitialRWToolSettings() {
    auto asset = RunningLevel();
    if (!asset || asset->rwMechanic == SceneScriptable::RWPanelMechanics::NORW)
        return;
    choosenRWIndex = platform::PlayerPrefs::GetInt(GetMyRWPrefKey() + "lastIndex", 0);
    rwIndex.Invoke();
}

bool KUVO_SceneManager::IsThereSpecialLevelAtThisIndexes(int index) const {
    return std::find(SpecialLevelOrdersListIndexes.begin(), SpecialLevelOrdersListIndexes.end(), index) !=
           SpecialLevelOrdersListIndexes.end();
}

bool KUVO_SceneManager::isGiftOrVIPExistNow() const {
    int level = PrefManager::gameLevel();
    return (giftmanageR_ && giftmanageR_->IsThereGiftAtThisIndexes(level)) ||
           IsThereSpecialLevelAtThisIndexes(level - 1);
}

KUVO_SceneManager::Level KUVO_SceneManager::SpecialAtCounter() const {
    int counter = PrefManager::SpecialSceneLevel();
    if (counter < 0 || static_cast<std::size_t>(counter) >= SpecialLevelorder.size())
        return nullptr;
    return SpecialLevelorder[static_cast<std::size_t>(counter)];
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

std::string KUVO_SceneManager::GetLevelInfo(int level) const {
    if (isOnSpecialLevel)
        return GetSpecialLevelInfo();
    if (order.empty())
        return {};
    long n = static_cast<long>(order.size());
    long index = ((static_cast<long>(level) - 1) % n + n) % n;
    return order[static_cast<std::size_t>(index)]->sceneInfo;
}

std::string KUVO_SceneManager::GetLevelInfoForData(int gamelevel) const {
    auto text = GetLevelInfo(gamelevel);
    std::replace(text.begin(), text.end(), ' ', '_');
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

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

std::vector<platform::RenderTextureRef> KUVO_SceneManager::getMyRenderTextures() const {
    auto level = RunningLevel();
    if (!level)
        return {nullptr, nullptr, nullptr};
    return {level->tool1, level->tool2, level->tool3};
}

std::string KUVO_SceneManager::InterstitialPlacement() const {
    return std::to_string(PrefManager::gameLevel()) + "-" + std::to_string(currentStageIndex) + " interstitial";
}

int KUVO_SceneManager::CharacterAt(int index) const {
    if (remotedCharIndexListGift.empty())
        return 0;
    auto last = static_cast<int>(remotedCharIndexListGift.size()) - 1;
    return remotedCharIndexListGift[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int KUVO_SceneManager::GetMyCharacterIndexforGift() const {
    return CharacterAt(PrefManager::giftIndex() + 1);
}

int KUVO_SceneManager::GetMyCharacterIndex() const {
    // The stored value is the outfit of the last gift taken; before any, the character owned from the start.
    if (platform::PlayerPrefs::HasKey(PrefManager::_lastopenedcharindex))
        return PrefManager::lastOpenedCharIndex();
    return CharacterAt(0);
}

void KUVO_SceneManager::SetMyLastOpenedCharIndex() {
    PrefManager::lastOpenedCharIndex(CharacterAt(PrefManager::giftIndex()));
}

platform::Ref<StagesBar> KUVO_SceneManager::Bar() const {
    auto ui = UIMANAGER_G::_instance;
    if (!ui || !ui->_ingame.stagesBar)
        return nullptr;
    return ui->_ingame.stagesBar->GetComponent<StagesBar>();
}
