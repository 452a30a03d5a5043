/*
 * Fixes the order in which Instantiate works: the prefab's build function, then the optional hook,
 * and only then Awake, with the world pose already in place. Tool::Awake writes the state it finds
 * into the global seen, so a value that arrived too late would show in the text. Under an inactive
 * parent Awake waits for activation, and a build that throws must leave neither an object nor a
 * behaviour behind.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

std::vector<std::string> seen;

struct Tool : Behaviour {
    int strokes = 0;          // authored
    Transform* tip = nullptr; // authored
    std::string injected;     // set by the hook
    void Awake() override {
        seen.push_back("Awake strokes=" + std::to_string(strokes) + " tip=" + (tip ? tip->name() : "none") +
                       " injected=" + injected + " x=" + std::to_string(int(transform()->position().x)));
    }
};

const Prefab toolPrefab{"Tool", [](GameObject& root) {
                            auto* tool = root.AddComponent<Tool>();
                            // Logged before the fields are set. If AddComponent woke the tool
                            // here, as it does on an active object outside a build, Awake would
                            // come ahead of "built" and see strokes=0 and no tip.
                            seen.push_back("built");
                            tool->strokes = 3;
                            tool->tip = GameObject::Create("Tip", root.transform())->transform();
                        }};

class PrefabTest : public testing_support::WorldTest {
protected:
    void SetUp() override { seen.clear(); }
};

TEST_F(PrefabTest, AwakeSeesEveryAuthoredField) {
    auto* parent = GameObject::Create("parent");
    auto* copy = Instantiate(toolPrefab, parent->transform());
    EXPECT_EQ(seen, (std::vector<std::string>{"built", "Awake strokes=3 tip=Tip injected= x=0"}));
    EXPECT_EQ(copy->name(), "Tool");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    auto* second = Instantiate(toolPrefab);
    EXPECT_NE(second, copy);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    // Each copy runs the build function anew, so each has a Tip of its own.
    EXPECT_NE(second->GetComponent<Tool>()->tip, copy->GetComponent<Tool>()->tip);
}

TEST_F(PrefabTest, HookRunsAfterTheBuildAndBeforeAwake) {
    Instantiate(toolPrefab, nullptr, [](GameObject& root) {
        seen.push_back("hook");
        root.GetComponent<Tool>()->injected = "service";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"built", "hook", "Awake strokes=3 tip=Tip injected=service x=0"}));
}

TEST_F(PrefabTest, PlacedAtAWorldPoseBeforeAwake) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({5, 0, 0});
    auto* copy = Instantiate(toolPrefab, parent->transform(), {7, 1, 0}, Quat::Euler(0, 90, 0));
    EXPECT_EQ(seen.back(), "Awake strokes=3 tip=Tip injected= x=7");
    // The pose given is in world space: world x 7 under a parent at 5 leaves a local x of 2.
    EXPECT_NEAR(copy->transform()->localPosition().x, 2, 1e-5);
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90, 1e-3);
}

TEST_F(PrefabTest, UnderAnInactiveParentItWakesOnActivation) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Instantiate(toolPrefab, parent->transform());
    EXPECT_EQ(seen, std::vector<std::string>{"built"});
    parent->SetActive(true);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PrefabTest, RegisteredByNameAndAFailedBuildLeavesNothing) {
    Prefab::Register(toolPrefab);
    Prefab::Register(Prefab{"Broken", [](GameObject& root) {
                                root.AddComponent<Tool>();
                                throw std::runtime_error("bad authoring");
                            }});
    ASSERT_NE(Prefab::Find("Tool"), nullptr);
    EXPECT_EQ(Prefab::Find("Missing"), nullptr);
    EXPECT_EQ(Instantiate(*Prefab::Find("Tool"))->name(), "Tool");
    seen.clear();
    EXPECT_THROW(Instantiate(*Prefab::Find("Broken")), std::runtime_error);
    // Tool had been added when the build threw, but it was not woken, so its Awake left no entry.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
    // The one behaviour left is the Tool from the successful copy; the one from the broken build
    // is gone.
    EXPECT_EQ(Engine::BehaviourCount(), 1);
}

} // namespace
