/*
 * A level that records how the game core treats it and ends a stage only when a test or a tap
 * asks. While enabled it listens to the scene manager: StageStart marks the stage as running, and
 * Complete or a release on the target reports its end through `stageGuard`. If the level has a
 * tool family, its first stage also opens the tool panel and closes it again.
 */
#include "tests/game/support/TestLevelController.h"

#include <algorithm>

#include "game/flow/KUVO_SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/BoxCollider.h"

namespace game_testing {

namespace {
// Completes the level's stage when the pointer is released on it.
class StageTarget : public platform::Behaviour {
public:
    // The target sits below the controller in the hierarchy, so the level is looked up through the
    // parents. A release between stages does nothing.
    void OnMouseUp() override {
        if (auto level = GetComponentInParent<TestLevelController>(); level && level->stageRunning)
            level->Complete();
    }
};
} // namespace

void TestLevelController::OnEnable() {
    ++enables;
    // Keeps the highest number active together, so an overlap can still be seen after it has
    // ended.
    mostActive = std::max(mostActive, ++active);
    auto manager = KUVO_SceneManager::_instance;
    manager->stageStart.Add(this, &TestLevelController::StageStart);
    manager->rwIndex.Add(this, &TestLevelController::OnTool);
    manager->GetMyInitialRWToolSettings();
}

void TestLevelController::OnDisable() {
    --active;
    // The manager may already be gone at shutdown. The count above is lowered first, so it stays
    // right in that case too.
    auto manager = KUVO_SceneManager::_instance;
    if (!manager)
        return;
    manager->stageStart.Remove(this, &TestLevelController::StageStart);
    manager->rwIndex.Remove(this, &TestLevelController::OnTool);
}

void TestLevelController::StageStart() {
    if (stageStarts == 0 && !started)
        stageStartBeforeStart = true;
    ++stageStarts;
    stageRunning = true;
    // A level with a tool family chooses its tool in its first stage.
    if (StageIndex == 0 && HasTool())
        KUVO_SceneManager::_instance->CallRwToolPanel();
}

bool TestLevelController::HasTool() const {
    auto level = KUVO_SceneManager::_instance->RunningLevel();
    return level && level->rwMechanic != SceneScriptable::RWPanelMechanics::NORW;
}

void TestLevelController::OnTool() {
    ++toolEvents;
    lastTool = KUVO_SceneManager::_instance->choosenRWIndex;
}

void TestLevelController::Complete() {
    End(std::nullopt);
}

void TestLevelController::Complete(int stage) {
    // A request for a stage other than the current one is dropped here and never reaches the
    // guard.
    if (stage == StageIndex)
        End(stage);
}

void TestLevelController::End(std::optional<int> stage) {
    // Worked out before the report, because StageIndex may already have moved on when the report
    // returns.
    bool toolStage = StageIndex == 0 && HasTool();
    // Before the report: the next stage may start inside it.
    stageRunning = false;
    bool taken = stage ? stageGuard.Complete(StageIndex, *stage) : stageGuard.Complete(StageIndex);
    // A report the guard turns down leaves the panel as it is.
    if (taken && toolStage)
        KUVO_SceneManager::_instance->CloseRwToolPanel();
}

void TestLevelController::RegisterPrefab() {
    platform::Prefab::Register(platform::Prefab{PrefabName, [](platform::GameObject& root) {
                                                    root.AddComponent<TestLevelController>();
                                                    auto* target =
                                                        platform::GameObject::Create("Target", root.transform());
                                                    // Raised one unit above the root; the collider is
                                                    // what lets the pointer hit it.
                                                    target->transform()->SetLocalPosition({0, 1, 0});
                                                    target->AddComponent<platform::BoxCollider>();
                                                    target->AddComponent<StageTarget>();
                                                }});
}

} // namespace game_testing
