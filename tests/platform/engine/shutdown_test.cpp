/*
 * Checks that Engine::Shutdown ends pending work, destroys objects and puts static state back to
 * its defaults. The first test changes many settings, shuts down, compares them with the defaults
 * and then runs the engine again in the same process. Busy supplies the pending work and counts
 * its own destruction in a global. The second test covers an object created between a shutdown and
 * the next frame.
 */
#include <chrono>
#include <string>
#include <vector>

#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/routine/Waits.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

int destroyed = 0;
int shutdowns = 0; // the shutdown handler outlives the test

// Leaves something pending in every scheduler.
struct Busy : Behaviour {
    // Leaves one entry each with the routines, the delayed calls and the tasks. Waits of 100
    // outlast the few frames run here, so it is the shutdown that ends them.
    void Awake() override {
        StartCoroutine(Forever());
        Invoke("Later", 100, [] {});
        Wait().Forget();
    }
    void OnDestroy() override { ++destroyed; }
    Routine Forever() { co_await WaitForSeconds{100}; }
    Task<> Wait() {
        std::vector<int> held(1000); // freed with the frame at shutdown
        co_await Delay(100);
        held.clear();
    }
};

class ShutdownTest : public testing_support::WorldTest {};

TEST_F(ShutdownTest, ResetsEveryStaticAndEndsWhatIsPending) {
    int hookRuns = 0;
    // Captures a local by reference, so the hook must be gone before the test returns; the
    // shutdown drops it.
    Engine::AddHook(FramePhase::AfterUpdate, [&] { ++hookRuns; });
    Engine::OnShutdown([] { ++shutdowns; });
    GameObject::Create("busy")->AddComponent<Busy>();
    DontDestroyOnLoad(GameObject::Create("kept"));
    GameObject::Find("kept")->AddComponent<Busy>();
    // Drawn before the reseeding below. The first draw after the shutdown must repeat it, which
    // shows that the starting seed is back.
    const float first = Random::value();
    Random::InitState(42);
    Time::timeScale = 0.5;
    // A clock frozen at the epoch makes it plain below whether the real one has returned.
    Time::SetClock([] { return std::chrono::system_clock::time_point{}; });
    Time::SetUtcOffset(std::chrono::hours(3));
    Application::version = "9.9";
    Application::internetReachability = NetworkReachability::NotReachable;
    Application::OpenURL("https://example.test");
    GUIUtility::systemCopyBuffer = "copied";
    Screen::width = 640;
    SystemInfo::systemMemorySize = 1;
    QualitySettings::shadowDistance = 1;
    Journal::Record("test", "event");
    world->RunFrames(3);
    ASSERT_EQ(hookRuns, 3);
    ASSERT_GT(TaskScheduler::PendingCount(), 0);

    Engine::Shutdown();
    // One Busy in the scene and one on the object kept across loads.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 0);
    EXPECT_EQ(DelayedCalls::PendingCount(), 0);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
    EXPECT_EQ(Engine::BehaviourCount(), 0);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_NE(Time::UtcNow(), std::chrono::system_clock::time_point{});
    EXPECT_EQ(Application::version, "1.0.0");
    EXPECT_EQ(Application::internetReachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_TRUE(GUIUtility::systemCopyBuffer.empty());
    EXPECT_EQ(Screen::width, 1080);
    EXPECT_EQ(Screen::height, 1920);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    EXPECT_EQ(SystemInfo::systemMemorySize, 4096);
    EXPECT_EQ(QualitySettings::shadowDistance, 150);
    EXPECT_TRUE(Journal::Entries().empty());
    EXPECT_EQ(Input::Source(), nullptr);
    EXPECT_EQ(Random::value(), first);

    // A second run in the same process starts clean: the old hook is gone, the shutdown handler stays.
    Engine::Init();
    GameObject::Create("again")->AddComponent<Busy>();
    world->RunFrames(2);
    EXPECT_EQ(hookRuns, 3);
    EXPECT_EQ(Time::frameCount, 2);
    Engine::Shutdown();
    EXPECT_EQ(shutdowns, 2);
    // Two from the first run and one from the second; the counter carries on between runs.
    EXPECT_EQ(destroyed, 3);
}

TEST_F(ShutdownTest, ObjectsMadeBeforeTheFirstFrameSurviveIt) {
    Engine::Shutdown();
    // Made with no Init after the shutdown, so the first frame must not clear what is already
    // there.
    auto* early = GameObject::Create("early");
    Ref<GameObject> ref(early);
    Engine::RunFrame();
    EXPECT_TRUE(ref);
}

} // namespace
