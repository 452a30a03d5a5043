/*
 * Builds the game scene around services a test can steer and plays it through simulated taps. The
 * constructor registers the test level and creates the framework handler, which must exist before
 * Start loads the scene. From then on the helpers reach the manager, the UI and the running level
 * through their singletons, so they are valid only while the scene is loaded. A log sink counts
 * stage ends alongside, independent of the manager's own state.
 */
#include "tests/game/support/GameWorld.h"

#include "content/scenes/GameScene.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/rating/RatingService.h"
#include "game/ui/WinPanelScript.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransformUtility.h"

namespace game_testing {

namespace {

// Start-up is not run: the test wires the services itself.
class TestFrameworkHandler : public ZorvFrameworkHandler {
public:
    void Start() override {}
};

// The rating prompt answering as the test says.
class FakeRating : public RatingService {
public:
    explicit FakeRating(GameWorld& world) : world_(world) {}
    bool OnReadyToShowRating(bool) override {
        ++world_.ratingAsked;
        return world_.ratingShown;
    }

private:
    GameWorld& world_;
};

} // namespace

GameWorld::GameWorld(testing_support::TestWorld& w) : world(w) {
    TestLevelController::RegisterPrefab();
    // These counters are static and outlive a world, so each GameWorld starts them again from
    // zero.
    TestLevelController::enables = 0;
    TestLevelController::active = 0;
    TestLevelController::mostActive = 0;
    MakeHandler();
    // The core's own report lines: one "LEVEL START" as a level is created, one per stage end, and one per stage
    // end it ignored because the level had ended.
    logSink_ = platform::Log::AddSink([this](const platform::LogLine& line) {
        // A new level starts the count afresh, so the total belongs to the running level alone.
        if (line.text.find("LEVEL START") != std::string::npos)
            completions_ = 0;
        else if (line.text.find("STAGE'I TAMAMLANDI") != std::string::npos ||
                 line.text.find("a stage end after the level ended") != std::string::npos)
            ++completions_;
    });
}

GameWorld::~GameWorld() {
    // The sink captures this object, so it has to be gone before the object is.
    platform::Log::RemoveSink(logSink_);
}

int GameWorld::ExcessCompletions() const {
    auto manager = KUVO_SceneManager::_instance;
    int stages = manager ? manager->currentstageCount : 0;
    // With 1 stage and 2 reported ends the excess is 1. Without a manager the stage count is 0 and
    // every reported end is excess.
    return completions_ > stages ? completions_ - stages : 0;
}

void GameWorld::MakeHandler() {
    auto* handler = platform::GameObject::Create("ZorvFramework")->AddComponent<TestFrameworkHandler>();
    // Settings and ads are shared with the test, so what it changes on them later is seen by the
    // game too.
    handler->FrameworkSettings = settings;
    handler->AdsService = ads;
    handler->RatingService = std::make_shared<FakeRating>(*this);
}

void GameWorld::Restart() {
    MakeHandler();
}

content::LevelCatalogue GameWorld::Catalogue(const std::vector<LevelEntry>& levels,
                                             const std::vector<LevelEntry>& vipLevels) {
    auto make = [](const LevelEntry& entry) {
        auto level = std::make_shared<SceneScriptable>();
        // The lookup is dereferenced at once, so the test prefab must be registered first; the
        // constructor does that.
        level->ScenePrefab = *platform::Prefab::Find(TestLevelController::PrefabName);
        level->sceneInfo = entry.title;
        level->stagesCount = entry.stages;
        level->rwMechanic = entry.tool;
        level->levelimageIndex = entry.imageIndex;
        if (entry.pictures) {
            level->before = std::make_shared<platform::RenderTexture>(64, 64);
            level->after = std::make_shared<platform::RenderTexture>(64, 64);
        }
        return level;
    };
    content::LevelCatalogue catalogue;
    for (const auto& entry : levels)
        catalogue.levels.push_back(make(entry));
    for (const auto& entry : vipLevels)
        catalogue.vipLevels.push_back(make(entry));
    return catalogue;
}

void GameWorld::Start(const std::vector<LevelEntry>& levels, const std::vector<LevelEntry>& vipLevels) {
    content::RegisterGameScene(Catalogue(levels, vipLevels), "GameScene");
    platform::SceneManager::LoadScene("GameScene", platform::LoadSceneMode::Additive);
    world.RunFrames(1);
}

KUVO_SceneManager& GameWorld::Manager() {
    return *KUVO_SceneManager::_instance;
}

UIMANAGER_G& GameWorld::Ui() {
    return *UIMANAGER_G::_instance;
}

TestLevelController& GameWorld::Level() {
    return *Manager().loadedScenePrefab->GetComponent<TestLevelController>();
}

void GameWorld::CompleteStage() {
    Level().Complete();
    world.RunFrames(1);
}

bool GameWorld::Shown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeInHierarchy();
}

void GameWorld::Tap(const platform::Ref<platform::GameObject>& object) {
    // Works for UI objects only: without a RectTransform the cast gives null. Visibility is not
    // checked, so callers wait until the object shows.
    auto* rect = dynamic_cast<platform::RectTransform*>(object->transform());
    world.Tap(platform::RectTransformUtility::ScreenCenter(*rect));
}

void GameWorld::FinishLevel() {
    auto& ui = Ui();
    // A level that is already under way has no start screen to tap.
    if (Shown(ui._ingame.TaptoStartButton))
        Tap(ui._ingame.TaptoStartButton);
    // Read once up front, so the loop keeps the count of the level being finished even if the
    // manager moves on after the last stage.
    int stages = Manager().currentstageCount;
    for (int i = 0; i < stages; ++i) {
        // The next stage may start some frames after the last one ended, and completing it too
        // early would not count as its end.
        world.RunUntil([] { return Level().stageRunning; }, 10);
        CompleteStage();
    }
}

void GameWorld::ClaimAndContinue() {
    auto& ui = Ui();
    auto win = ui.WinPanel->GetComponent<WinPanelScript>();
    // The claim button may appear later than the panel, and a tap aimed before then would miss it.
    world.RunUntil([&] { return Shown(win->GetMoneyButton); }, 10);
    Tap(win->GetMoneyButton);
    world.RunUntil([&] { return !Shown(ui.WinPanel); }, 10);
}

} // namespace game_testing
