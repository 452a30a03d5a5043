#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/ui/UIMANAGER_G.h"
#include "tests/game/support/FakeAdService.h"
#include "tests/game/support/TestLevelController.h"
#include "tests/support/TestWorld.h"

namespace game_testing {

struct LevelEntry {
    std::string title = "Test Level";
    int stages = 1;
    SceneScriptable::RWPanelMechanics tool = SceneScriptable::RWPanelMechanics::NORW;
    bool pictures = false;
    int imageIndex = 0;
};

// The game scene over a framework handler whose ad and rating services the test drives, with test-only levels.
class GameWorld {
public:
    explicit GameWorld(testing_support::TestWorld& world);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The settings the game reads; change them before Start.
    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>(settings);
    bool ratingShown = false;
    int ratingAsked = 0;

    static content::LevelCatalogue Catalogue(const std::vector<LevelEntry>& levels,
                                             const std::vector<LevelEntry>& vipLevels = {});
    // Builds and loads the game scene and runs its first frame.
    void Start(const std::vector<LevelEntry>& levels, const std::vector<LevelEntry>& vipLevels = {});
    // Builds the framework handler again (after an engine shutdown).
    void Restart();

    static KUVO_SceneManager& Manager();
    static UIMANAGER_G& Ui();
    static TestLevelController& Level();
    // Completes the running stage and runs a frame.
    void CompleteStage();
    // Plays the running level to its end: taps the start screen when it shows, completes every stage.
    void FinishLevel();
    // From the level end: waits for the win panel's claim button, presses it and waits until the panel closed.
    void ClaimAndContinue();
    static bool Shown(const platform::Ref<platform::GameObject>& object);
    // Taps the centre of a UI object.
    void Tap(const platform::Ref<platform::GameObject>& object);

    // Stage ends the core reported for the running level (since it was created), and those beyond its
    // `stagesCount`: a controller that reports one stage twice shows here.
    int StageCompletions() const { return completions_; }
    int ExcessCompletions() const;

    testing_support::TestWorld& world;

private:
    void MakeHandler();

    int completions_ = 0;
    int logSink_;
};

} // namespace game_testing
