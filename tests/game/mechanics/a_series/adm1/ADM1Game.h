#pragma once

#include <memory>

#include "content/levels/adm1.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"

namespace adm1_testing {

using game_testing::RecordingAnalytics;

// The ADM1 level asset over the real builder (`counts` decide the spots).
inline std::shared_ptr<SceneScriptable> ADM1Asset(content::ADM1Counts counts = {}) {
    platform::Prefab::Register(
        {content::ADM1PrefabName, [counts](platform::GameObject& root) { content::BuildADM1(root, counts); }});
    auto asset = std::make_shared<SceneScriptable>();
    asset->ScenePrefab = *platform::Prefab::Find(content::ADM1PrefabName);
    asset->sceneInfo = "Scrape And Melt";
    asset->stagesCount = 5;
    return asset;
}

// The game scene with the real ADM1 level as its level order, through the real core.
class ADM1Game : public game_testing::LevelGame {
public:
    explicit ADM1Game(testing_support::TestWorld& world, content::ADM1Counts counts = {})
        : LevelGame(world, ADM1Asset(counts)) {}

    static SceneController_A& Level() { return *SceneController_A::sceneController; }
    static int StagesCompleted() { return KUVO_SceneManager::_instance->currentStageIndex; }
};

} // namespace adm1_testing
