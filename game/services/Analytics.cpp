/*
 * Reports stage starts and ends to ZorvFramework and writes level events to the log. The stage
 * calls share the id built by LevelId and the parameters from Extras. The level calls share an
 * attempt counter kept in PrefManager, which a start raises and a win or a skip sets to zero.
 */
#include "game/services/Analytics.h"

#include "framework/core/ZorvFramework.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace KUVO {

platform::Ref<Analytics> Analytics::instance;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { Analytics::instance = nullptr; }), true);

void LevelLine(const std::string& what) {
    platform::Log::Info(what + " _BU LEVELI " + std::to_string(PrefManager::attempNum()) + "KERE OYNADI");
}

ParameterMap Extras() {
    return {{"LevelStatus", Analytics::getLevelStatus()}};
}
} // namespace

void Analytics::Awake() {
    instance = this;
    // The flag keeps the line from being logged again until OnApplicationQuit sets it back to 0.
    if (GameFirstStart.Read() == 0) {
        GAMESTART_();
        GameFirstStart.Write(1);
    }
}

void Analytics::OnApplicationQuit() {
    GameFirstStart.Write(0);
}

// With the title Garden, game level 7 and stage 2 the id is Garden_7_2; without a level manager
// the title is empty and the id is _7_2.
std::string Analytics::LevelId(int stageIndex) {
    std::string title;
    if (auto manager = KUVO_SceneManager::_instance)
        title = manager->GetLevelInfoForData(PrefManager::gameLevel());
    return title + "_" + std::to_string(PrefManager::gameLevel()) + "_" + std::to_string(stageIndex);
}

void Analytics::StageStart(const std::string& _level, int stageIndex) {
    platform::Log::Info(_level + ".LEVELIN " + std::to_string(stageIndex) + ". STAGE'I BASLADI");
    auto id = LevelId(stageIndex);
    // The level passed in goes only to the log; the framework gets the game level from
    // PrefManager.
    ZorvFramework::OnGameStarted(PrefManager::gameLevel(), id, StartType::Continue, Extras());
    ZorvFramework::SetCurrentLevelDetails(PrefManager::gameLevel(), id);
}

void Analytics::StageComplete(const std::string& _level, int stageIndex, bool) {
    platform::Log::Info(_level + ".LEVELIN " + std::to_string(stageIndex) + ". STAGE'I TAMAMLANDI");
    ZorvFramework::OnGamePlayed(PrefManager::gameLevel(), LevelId(stageIndex), EndType::Success, Extras(), true);
}

void Analytics::LevelStart(const std::string&) {
    // Raised before the line is written, so a first start from 0 logs 1.
    PrefManager::attempNum(SaturatingAdd(PrefManager::attempNum(), 1));
    LevelLine("LEVEL START");
}

void Analytics::LevelWin(const std::string&) {
    LevelLine("LEVEL WIN");
    // Reset after the line, which still needs the count: a win on the third start logs 3.
    PrefManager::attempNum(0);
}

void Analytics::LevelSkipped(const std::string&) {
    LevelLine("LEVEL SKIPPED");
    PrefManager::attempNum(0);
}

void Analytics::LevelRestart(const std::string&) {
    LevelLine("LEVEL RESTART");
}

void Analytics::LevelFail(const std::string&) {
    LevelLine("LEVEL FAIL");
}

std::string Analytics::getLevelStatus() {
    auto manager = KUVO_SceneManager::_instance;
    return manager && manager->isOnSpecialLevel ? "VIP" : "NORMAL";
}

void Analytics::GAMESTART_() {
    platform::Log::Info("GAME FIRST START");
}

} // namespace KUVO
