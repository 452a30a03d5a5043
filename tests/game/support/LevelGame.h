#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "content/scenes/GameScene.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "game/ui/UIMANAGER_G.h"
#include "platform/base/Time.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/support/GameWorld.h"

namespace game_testing {

// The level reports that reach the framework, with their level number and game time.
class RecordingAnalytics : public ZorvAnalytics {
public:
    struct Report {
        bool started;
        int level;
        std::string levelId;
        double time;
    };
    std::vector<Report> reports;

    void OnGameStarted(int level, const std::string& levelId, StartType, const ParameterMap&) override {
        reports.push_back({true, level, levelId, platform::Time::time});
    }
    void OnGamePlayed(int level, const std::string& levelId, EndType, const ParameterMap&) override {
        reports.push_back({false, level, levelId, platform::Time::time});
    }
};

// The game scene through the real core with one real level asset as its whole level order (it repeats).
class LevelGame {
public:
    LevelGame(testing_support::TestWorld& world, std::shared_ptr<SceneScriptable> level) : game(world) {
        platform::GameObject::FindObjectOfType<ZorvFrameworkHandler>()->AnalyticsService = analytics;
        content::LevelCatalogue catalogue;
        catalogue.levels = {std::move(level)};
        content::RegisterGameScene(catalogue, "GameScene");
        platform::SceneManager::LoadScene("GameScene", platform::LoadSceneMode::Additive);
        world.RunFrames(1);
    }

    // Taps the start screen: stage 0 starts.
    void Start() { game.Tap(UIMANAGER_G::_instance->_ingame.TaptoStartButton); }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    GameWorld game;
};

// The catalogue's level (main or VIP order) built on the named prefab, or null.
inline std::shared_ptr<SceneScriptable> CatalogueEntry(const std::string& prefabName) {
    auto catalogue = content::LevelCatalogue::Load();
    for (const auto* list : {&catalogue.levels, &catalogue.vipLevels})
        for (const auto& level : *list)
            if (level->ScenePrefab.name == prefabName)
                return level;
    return nullptr;
}

} // namespace game_testing
