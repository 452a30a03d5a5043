#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/levels/adm1.h"
#include "content/scenes/GameScene.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/base/Time.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/support/GameWorld.h"

namespace adm1_testing {

// The level reports that reach the framework, with their game time.
class RecordingAnalytics : public ZorvAnalytics {
public:
    struct Report {
        bool started;
        std::string levelId;
        double time;
    };
    std::vector<Report> reports;

    void OnGameStarted(int, const std::string& levelId, StartType, const ParameterMap&) override {
        reports.push_back({true, levelId, platform::Time::time});
    }
    void OnGamePlayed(int, const std::string& levelId, EndType, const ParameterMap&) override {
        reports.push_back({false, levelId, platform::Time::time});
    }
};

// The game scene with the real ADM1 level as its level order, through the real core.
class ADM1Game {
public:
    explicit ADM1Game(testing_support::TestWorld& world) : game(world) {
        content::RegisterADM1();
        platform::GameObject::FindObjectOfType<ZorvFrameworkHandler>()->AnalyticsService = analytics;
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *platform::Prefab::Find(content::ADM1PrefabName);
        asset->sceneInfo = "Scrape And Melt";
        asset->stagesCount = 5;
        content::LevelCatalogue catalogue;
        catalogue.levels = {asset};
        content::RegisterGameScene(catalogue, "GameScene");
        platform::SceneManager::LoadScene("GameScene", platform::LoadSceneMode::Additive);
        world.RunFrames(1);
    }

    // Taps the start screen: stage 0 starts.
    void Start() { game.Tap(UIMANAGER_G::_instance->_ingame.TaptoStartButton); }
    static SceneController_A& Level() { return *SceneController_A::sceneController; }
    static int StagesCompleted() { return KUVO_SceneManager::_instance->currentStageIndex; }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    game_testing::GameWorld game;
};

} // namespace adm1_testing
