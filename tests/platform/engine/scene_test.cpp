/*
 * Checks how scenes are loaded, unloaded and made active, using builder functions that fill a
 * scene from code. Each builder creates one root with a Marker, which writes its Awake and
 * OnDestroy into the shared events list, so the order in that list shows what the scene manager
 * did and when. The fixture empties the list and registers the two usual builders before each
 * test. Asynchronous loads and unloads move on as the test runs frames of the world.
 */
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/routine/Waits.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

std::vector<std::string> events;

struct Marker : Behaviour {
    int ticks = 0;
    void Awake() override {
        events.push_back(name() + ".Awake in " + SceneManager::GetActiveScene()->name());
        StartCoroutine(Tick());
    }
    void OnDestroy() override { events.push_back(name() + ".OnDestroy"); }
    // Never ends by itself, so it keeps one routine waiting for as long as its object lives. The
    // unload test relies on this to see that the routine went away with the scene.
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

class SceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        events.clear();
        // The builder runs at load time, after this loop, so it captures the name by value. The
        // pointer stays valid because it points at a string literal.
        for (const char* name : {"Start", "Game"})
            SceneManager::RegisterBuilder(
                name, [name](Scene&) { GameObject::Create(std::string(name) + "Root")->AddComponent<Marker>(); });
    }
};

TEST_F(SceneTest, SingleLoadReplacesTheScenesButKeepsObjectsKeptAcrossLoads) {
    SceneManager::LoadScene("Start");
    auto* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> startRoot(GameObject::Find("StartRoot"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
    EXPECT_TRUE(SceneManager::GetActiveScene()->isLoaded());

    SceneManager::LoadScene("Game");
    EXPECT_FALSE(startRoot);
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(kept->scene(), SceneManager::DontDestroyOnLoadScene());
    // The scene that holds kept is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(events,
              (std::vector<std::string>{"StartRoot.Awake in Start", "StartRoot.OnDestroy", "GameRoot.Awake in Game"}));
    EXPECT_THROW(SceneManager::LoadScene("Missing"), std::runtime_error);

    // Fails after it has already made an object, so the load has to discard a half-built scene and
    // leave the active one as it was.
    SceneManager::RegisterBuilder("Broken", [](Scene&) {
        GameObject::Create("BrokenRoot")->AddComponent<Marker>();
        throw std::runtime_error("bad authoring");
    });
    EXPECT_THROW(SceneManager::LoadScene("Broken", LoadSceneMode::Additive), std::runtime_error);
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(GameObject::Find("BrokenRoot"), nullptr);
    EXPECT_EQ(events.size(), 3u); // it never woke
}

TEST_F(SceneTest, AdditiveAsyncLoadHoldsAtNineTenthsUntilActivatedThenUnloads) {
    SceneManager::LoadScene("Start");
    auto op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    // Set before the first frame runs, so that the load can't activate by itself.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed = [&] { ++completed; };
    EXPECT_EQ(op->progress, 0.f);
    world->RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);

    op->allowSceneActivation = true;
    world->RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name(), "Game");
    EXPECT_TRUE(SceneManager::GetSceneAt(1)->isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
    EXPECT_EQ(events.back(), "GameRoot.Awake in Start"); // the loaded scene is not made active

    // Unloading the active scene, from one of its own objects, as a loading screen does.
    auto* startMarker = GameObject::Find("StartRoot")->GetComponent<Marker>().Get();
    // Copied now, because startMarker is destroyed with its scene and must not be read after the
    // unload.
    const int ticks = startMarker->ticks;
    auto unload = SceneManager::UnloadSceneAsync(startMarker->gameObject()->scene()->name());
    EXPECT_FALSE(unload->isDone);
    world->RunFrames(1);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(events.back(), "StartRoot.OnDestroy");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 1); // only the game scene's routine is left
    EXPECT_THROW(SceneManager::LoadSceneAsync("Missing"), std::runtime_error);
}

TEST_F(SceneTest, ObjectsCreatedWithoutAParentGoToTheActiveScene) {
    SceneManager::LoadScene("Start");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    auto* loose = GameObject::Create("loose");
    EXPECT_EQ(loose->scene()->name(), "Start");
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Game")));
    auto* other = GameObject::Create("other");
    EXPECT_EQ(other->scene()->name(), "Game");
    // A child belongs to its parent's scene, so this moves other from Game to Start.
    other->transform()->SetParent(loose->transform());
    EXPECT_EQ(other->scene()->name(), "Start");
    // StartRoot and loose; other is in the scene too, but as a child it is not a root.
    EXPECT_EQ(SceneManager::GetSceneByName("Start")->GetRootGameObjects().size(), 2u);
}

} // namespace
