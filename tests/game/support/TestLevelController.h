#pragma once

#include <optional>
#include <string>

#include "game/mechanics/shared/StageGuard.h"
#include "platform/engine/Behaviour.h"

namespace game_testing {

// The controller of the test-only level: it keeps the level manager's contract (subscribe while active, one
// StageCompleted per stage), asks for its stored tool when it becomes active, opens the tool panel for its first
// stage when it has a tool family, and completes its stage when told or when its target is tapped.
class TestLevelController : public platform::Behaviour {
public:
    static inline const std::string PrefabName = "TestLevel";
    // Times any test level became active in this world.
    static inline int enables = 0;
    // Test levels active now, and the most ever active at once.
    static inline int active = 0;
    static inline int mostActive = 0;

    int stageStarts = 0;
    int StageIndex = 0;
    int toolEvents = 0;
    int lastTool = -1;
    bool started = false;
    // The first stage start came before this controller's first frame.
    bool stageStartBeforeStart = false;
    bool stageRunning = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { started = true; }

    void StageStart();
    void OnTool();
    // Ends the running stage; a second call before the next stage starts is ignored.
    void Complete();
    // Ends `stage`; a call for a stage other than the running one is ignored, one made before the core has started
    // the stage is delivered once it has.
    void Complete(int stage);

    // Registers the level's prefab: the controller and a box target in front of the camera.
    static void RegisterPrefab();

private:
    bool HasTool() const;
    // Ends the running stage, naming it or not.
    void End(std::optional<int> stage);

    StageGuard stageGuard;
};

} // namespace game_testing
