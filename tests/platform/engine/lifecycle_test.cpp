/*
 * Pins down when the engine calls a behaviour, and what happens when callbacks throw, objects go
 * inactive or things are destroyed midway. Recorder and its subclasses append "id.Callback" lines
 * to the global calls; a test builds objects, runs frames and compares the log with an exact
 * sequence. AddComponent on an active object runs Awake and OnEnable at once, outside any frame,
 * unless an Engine::BuildScope is open, while Start and the update callbacks need a frame. So the
 * point where a test creates, enables or clears something matters as much as the number of frames.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Waits.h"
#include "platform/tasks/TaskScheduler.h"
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
    void OnApplicationPause(bool p) override { calls.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { calls.push_back(id + ".Quit"); }
};

// Everything that can run in a frame, each logging where it ran.
struct Everything : Recorder {
    Everything() : Recorder("a") {}
    void Awake() override {
        Recorder::Awake();
        // StartCoroutine runs a routine at once up to its first co_await, so all three are already
        // parked on their waits when Awake returns, and what each logs shows where in the frame
        // its wait ends.
        StartCoroutine(Log(WaitForFixedUpdate{}, "routine.fixed"));
        StartCoroutine(Log(NextFrame{}, "routine.next"));
        StartCoroutine(Log(WaitForEndOfFrame{}, "routine.end"));
        Invoke("call", 0, [] { calls.push_back("invoke"); });
        AfterDelay().Forget();
    }
    void LateUpdate() override {
        Recorder::LateUpdate();
        // Destroy only asks for the removal. In the expected log OnDisable and OnDestroy come
        // after hook.EndOfFrame, so the rest of this frame, including the end-of-frame routine,
        // still runs.
        Destroy(gameObject());
    }
    // The coroutine keeps only the pointer in what across its suspension, so pass text that
    // outlives it, such as the string literals used in Awake.
    template <class W> Routine Log(W wait, const char* what) {
        co_await wait;
        calls.push_back(what);
    }
    Task<> AfterDelay() {
        co_await Delay(0);
        calls.push_back("task");
    }
};

class LifecycleTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        calls.clear();
        Time::frameLength = 0.02; // one fixed step per frame
    }
};

TEST_F(LifecycleTest, FrameOrder) {
    for (auto [phase, name] : {std::pair{FramePhase::FrameStart, "hook.FrameStart"},
                               {FramePhase::Physics, "hook.Physics"},
                               {FramePhase::AfterUpdate, "hook.AfterUpdate"},
                               {FramePhase::Animation, "hook.Animation"},
                               {FramePhase::EndOfFrame, "hook.EndOfFrame"}})
        Engine::AddHook(phase, [name = std::string(name)] { calls.push_back(name); });
    GameObject::Create("a")->AddComponent<Everything>();
    world->RunFrames(2);
    // The two entries before the first hook.FrameStart come from AddComponent, not from a frame.
    // The last five are the second frame: the object is gone, so only the hooks are left. Within
    // the first frame the zero-delay invoke, the next-frame routine and the task all finish
    // between Update and the AfterUpdate hook.
    const std::vector<std::string> expected{
        "a.Awake",         "a.OnEnable",   "hook.FrameStart",  "a.Start",         "a.FixedUpdate",  "hook.Physics",
        "routine.fixed",   "a.Update",     "invoke",           "routine.next",    "task",           "hook.AfterUpdate",
        "hook.Animation",  "a.LateUpdate", "routine.end",      "hook.EndOfFrame", "a.OnDisable",    "a.OnDestroy",
        "hook.FrameStart", "hook.Physics", "hook.AfterUpdate", "hook.Animation",  "hook.EndOfFrame"};
    EXPECT_EQ(calls, expected);
}

struct Clocked : Behaviour {
    std::vector<std::string> seen;
    void FixedUpdate() override { seen.push_back(Describe("fixed")); }
    void Update() override { seen.push_back(Describe("update")); }
    static std::string Describe(const char* where) {
        char text[160];
        std::snprintf(text, sizeof text, "%s frame=%ld t=%.2f dt=%.2f ut=%.2f udt=%.2f fixed=%d", where,
                      Time::frameCount, Time::time, Time::deltaTime, Time::unscaledTime, Time::unscaledDeltaTime,
                      Time::inFixedTimeStep);
        return text;
    }
};

TEST_F(LifecycleTest, FrameTimeIsScaledAndInsideAFixedStepItIsTheStep) {
    Time::timeScale = 2; // 0.04 s of game time a frame: two fixed steps
    auto* c = GameObject::Create("c")->AddComponent<Clocked>();
    world->RunFrames(2);
    // Each frame adds 0.02 s of real time, which timeScale 2 turns into 0.04 s of game time,
    // enough for two 0.02 steps. Inside a step, time and deltaTime describe that step, so frame 1
    // shows t=0.02, then t=0.04, with dt=0.02; Update sees the whole frame, dt=0.04. The unscaled
    // values stay the same for all calls of one frame.
    const std::vector<std::string> expected{"fixed frame=1 t=0.02 dt=0.02 ut=0.02 udt=0.02 fixed=1",
                                            "fixed frame=1 t=0.04 dt=0.02 ut=0.02 udt=0.02 fixed=1",
                                            "update frame=1 t=0.04 dt=0.04 ut=0.02 udt=0.02 fixed=0",
                                            "fixed frame=2 t=0.06 dt=0.02 ut=0.04 udt=0.02 fixed=1",
                                            "fixed frame=2 t=0.08 dt=0.02 ut=0.04 udt=0.02 fixed=1",
                                            "update frame=2 t=0.08 dt=0.04 ut=0.04 udt=0.02 fixed=0"};
    EXPECT_EQ(c->seen, expected);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup, 0.04);
    EXPECT_DOUBLE_EQ(Time::fixedDeltaTime, 0.02);
}

struct Spawner : Recorder {
    Spawner() : Recorder("spawner") {}
    // Brackets the creation of the child with two entries, so the log shows that the child's Awake
    // and OnEnable run nested inside this Awake, before the spawner's own OnEnable.
    void Awake() override {
        calls.push_back("spawner.Awake");
        GameObject::Create("child")->AddComponent<Recorder>("child");
        calls.push_back("spawner.Awake.end");
    }
};

TEST_F(LifecycleTest, ObjectCreatedDuringAwakeWakesAtOnceAndStartsInTheSameFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    world->RunFrames(1);
    const std::vector<std::string> expected{
        "spawner.Awake", "child.Awake",        "child.OnEnable",      "spawner.Awake.end", "spawner.OnEnable",
        "spawner.Start", "child.Start",        "spawner.FixedUpdate", "child.FixedUpdate", "spawner.Update",
        "child.Update",  "spawner.LateUpdate", "child.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

template <int Order> struct Ordered : Recorder {
    using Recorder::Recorder;
    int ExecutionOrder() const override { return Order; }
};

TEST_F(LifecycleTest, ExecutionOrderRulesEveryPhaseThenCreationOrder) {
    {
        // Holds back Awake and OnEnable until the closing brace, so that they too can be sorted by
        // ExecutionOrder. Without the scope each AddComponent would wake its behaviour on the
        // spot, and the handler, created first, would be first in the log.
        Engine::BuildScope scene;
        GameObject::Create("h")->AddComponent<Ordered<1000>>("handler");
        GameObject::Create("x")->AddComponent<Ordered<0>>("x");
        GameObject::Create("y")->AddComponent<Ordered<0>>("y");
        GameObject::Create("e")->AddComponent<Ordered<-1000>>("entry");
    }
    world->RunFrames(1);
    // Strips the phase and its dot: "entry.Start" is 11 long, less 5 and 1 leaves "entry". The dot
    // in the suffix keeps "Update" from also matching FixedUpdate and LateUpdate entries.
    auto order = [](const std::string& phase) {
        std::vector<std::string> ids;
        for (auto& c : calls)
            if (c.ends_with("." + phase))
                ids.push_back(c.substr(0, c.size() - phase.size() - 1));
        return ids;
    };
    const std::vector<std::string> expected{"entry", "x", "y", "handler"};
    for (const char* phase : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"})
        EXPECT_EQ(order(phase), expected) << phase;
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameCallbacksUntilEnabled) {
    GameObject* go = nullptr;
    {
        // Lets SetEnabled(false) take effect before the behaviour wakes; added outside a scope it
        // would already have received OnEnable.
        Engine::BuildScope scope;
        go = GameObject::Create("a");
        go->AddComponent<Recorder>("a")->SetEnabled(false);
    }
    world->RunFrames(2);
    // Awake depends on the object being active, not on the behaviour being enabled, so it runs
    // here while OnEnable and Start wait.
    EXPECT_EQ(calls, std::vector<std::string>{"a.Awake"});
    go->GetComponent<Recorder>()->SetEnabled(true);
    world->RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject::Create("a", parent->transform())->AddComponent<Recorder>("a");
    world->RunFrames(1);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, RuntimeComponentsAreAddedAndRemovedWithTheirLifecycle) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    EXPECT_TRUE(go->GetComponent<Recorder>());
    EXPECT_TRUE(go->RemoveComponent(r));
    EXPECT_EQ(calls.back(), "a.OnDestroy");
    EXPECT_FALSE(go->GetComponent<Recorder>());
    EXPECT_FALSE(go->RemoveComponent(go->transform()));
    world->RunFrames(1);
    // Four entries in all: two from adding and two from removing. The frame adds none, since the
    // recorder was gone before it could get Start.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachActiveEnabledBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject::Create("b")->AddComponent<Recorder>("b")->SetEnabled(false);
    calls.clear();
    Engine::Pause(true);
    Engine::Pause(false);
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
    EXPECT_TRUE(Engine::QuitRequested());
}

struct Counter : Behaviour {
    int steps = 0;
    int invoked = 0;
    RoutineHandle routine;
    void Awake() override { routine = StartCoroutine(Count()); }
    Routine Count() {
        // Does not return by itself, so it runs until the engine stops it. The first increment
        // happens inside StartCoroutine, which is why steps is 1 before any frame has run and 4
        // after three frames.
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

TEST_F(LifecycleTest, RoutinesStopWhenTheObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    EXPECT_EQ(c->steps, 1);
    c->SetEnabled(false);
    world->RunFrames(3);
    EXPECT_EQ(c->steps, 4);
    EXPECT_TRUE(c->routine);
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(c->routine);
    // Reactivation does not bring the routine back, because Awake, which starts it, does not run a
    // second time; steps stays at 4.
    c->gameObject()->SetActive(true);
    c->SetEnabled(true);
    world->RunFrames(3);
    EXPECT_EQ(c->steps, 4);
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(c->StartCoroutine(c->Count()));
    EXPECT_EQ(world->log.Count("not started: its object is inactive"), 1);
}

TEST_F(LifecycleTest, DelayedCallsSurviveDeactivationAndEndWithTheObject) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    // Both calls share a name yet are kept separately. After 0.15 s the one due at 0.1 has run and
    // the one due at 0.2 is pending, which keeps IsInvoking true.
    c->Invoke("Tick", 0.1, [c] { ++c->invoked; });
    c->Invoke("Tick", 0.2, [c] { ++c->invoked; });
    c->gameObject()->SetActive(false);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    world->RunFor(0.15);
    EXPECT_EQ(c->invoked, 1);
    EXPECT_TRUE(c->IsInvoking("Tick"));
    Ref<Counter> ref(c);
    Destroy(c->gameObject());
    world->RunFor(0.2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(DelayedCalls::PendingCount(), 0);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyedAndThrowsNullReferenceNamingTheTarget) {
    auto* go = GameObject::Create("gone");
    auto* r = go->AddComponent<Recorder>("r");
    Ref<Transform> t = go->transform();
    Ref<Recorder> b = r;
    Destroy(go);
    // Destroy marks the object now and the next frame removes it, so references read as live until
    // then.
    EXPECT_TRUE(t);
    EXPECT_TRUE(go->IsDestroyRequested());
    world->RunFrames(1);
    EXPECT_FALSE(t);
    EXPECT_FALSE(b);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_TRUE(b == nullptr);
    try {
        // The arrow operator throws before the assignment reaches the destroyed object. The
        // message gives the referenced type and the object's name.
        b->id = "x";
        ADD_FAILURE() << "no throw";
    } catch (const NullReference& e) {
        EXPECT_STREQ(e.what(), "NullReference: (anonymous namespace)::Recorder 'gone' does not exist");
    }
    EXPECT_THROW(t->position(), NullReference);
    EXPECT_THROW(Ref<Transform>()->position(), NullReference);
}

struct Thrower : Behaviour {
    int updates = 0;
    int lateUpdates = 0;
    void Awake() override { StartCoroutine(Fail()); }
    void Update() override {
        ++updates;
        // Queued before the throw below, so it still runs in the same frame and fails on its own,
        // apart from Update.
        Invoke("Boom", 0, [] { throw std::runtime_error("invoke failed"); });
        throw std::runtime_error("update failed");
    }
    void LateUpdate() override { ++lateUpdates; }
    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

struct BrokenInput : InputSource {
    InputFrame Poll(long) override { throw std::runtime_error("input failed"); }
};

TEST_F(LifecycleTest, ThrowingCallbackEndsOnlyItselfAndIsLoggedAsAnError) {
    Input::SetSource(std::make_shared<BrokenInput>());
    auto* t = GameObject::Create("thrower")->AddComponent<Thrower>();
    auto* other = GameObject::Create("other")->AddComponent<Recorder>("other");
    Engine::AddHook(FramePhase::AfterUpdate, [] { throw std::runtime_error("hook failed"); });
    world->RunFrames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(t->lateUpdates, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "other.LateUpdate"), 2);
    EXPECT_EQ(world->log.Count("Exception in (anonymous namespace)::Thrower.Update of 'thrower': update failed"), 2);
    EXPECT_EQ(world->log.Count("invoke failed"), 2);
    EXPECT_EQ(world->log.Count("Routine of thrower failed: routine failed"), 1);
    EXPECT_EQ(world->log.Count("Exception in a frame hook: hook failed"), 2);
    EXPECT_EQ(world->log.Count("Exception in the input source: input failed"), 2);
    // 2 from Update, 2 from the invokes, 1 from the routine, which ends at its first failure, 2
    // from the hook and 2 from the input source make 9.
    EXPECT_EQ(world->log.CountLevel(LogLevel::Error), 9);
    EXPECT_TRUE(other->isActiveAndEnabled());
}

struct SelfDestroyer : Behaviour {
    void Update() override {
        // The object is gone before the exception leaves Update, so the report can no longer rely
        // on a live behaviour for the type and the name 'self'. The second frame finds nothing
        // left to update, hence a single report.
        DestroyImmediate(gameObject());
        throw std::runtime_error("after destroy");
    }
};

TEST_F(LifecycleTest, CallbackThatDestroysItselfAndThrowsIsStillReported) {
    GameObject::Create("self")->AddComponent<SelfDestroyer>();
    world->RunFrames(2);
    EXPECT_EQ(world->log.Count("SelfDestroyer.Update of 'self': after destroy"), 1);
}

} // namespace
