#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Waits.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

struct Recorder : Behaviour {
    explicit Recorder(std::string i = "") : id(std::move(i)) {}
    std::string id;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct Spawner : Behaviour {
    void Awake() override {
        calls.push_back("spawner.Awake");
        auto* child = GameObject::Create("child");
        child->AddComponent<Recorder>("child");
    }
};

struct Waiter : Behaviour {
    int steps = 0;
    void Start() override { StartCoroutine(Run()); }
    Routine Run() {
        ++steps;
        co_await NextFrame{};
        ++steps;
        co_await WaitForSeconds{1.0};
        ++steps;
    }
};

class LifecycleTest : public testing_support::WorldTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, FrameOrderOfOneBehaviour) {
    Time::frameLength = 0.02;
    auto* go = GameObject::Create("a");
    {
        Engine::BuildScope scope;
        go->AddComponent<Recorder>()->id = "a";
    }
    world->RunFrames(1);
    go->SetActive(false);
    Destroy(go);
    world->RunFrames(1);
    std::vector<std::string> expected{"a.Awake",      "a.OnEnable", "a.Start",     "a.FixedUpdate",
                                      "a.Update",     "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ObjectCreatedDuringAwakeWakesAtOnceAndStartsSameFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "spawner.Awake");
    EXPECT_EQ(calls[1], "child.Awake");
    world->RunFrames(1);
    EXPECT_EQ(calls[3], "child.Start");
}

TEST_F(LifecycleTest, RoutineRunsToFirstWaitThenResumes) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    world->RunFrames(1);
    EXPECT_EQ(w->steps, 1);
    world->RunFrames(1);
    EXPECT_EQ(w->steps, 2);
    world->RunFor(1.1);
    EXPECT_EQ(w->steps, 3);
}

TEST_F(LifecycleTest, RefAfterDestroyThrowsNullReference) {
    auto* go = GameObject::Create("gone");
    Ref<Transform> t = go->transform();
    Destroy(go);
    EXPECT_TRUE(t);
    world->RunFrames(1);
    EXPECT_FALSE(t);
    EXPECT_THROW(t->position(), NullReference);
}

} // namespace
