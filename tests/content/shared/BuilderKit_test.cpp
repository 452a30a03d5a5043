/*
 * Checks the helpers that level scenes are built with: an animator put together by chained calls,
 * a count check that rejects a wrongly filled level, and a character dressed from a saved
 * preference. Each test calls the helper and then looks only at its outward result, such as the
 * time of an event, the text of an exception or which child objects are active. Order matters for
 * the character, whose preference has to be written before the level is created.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/shared/AnimatorBuild.h"
#include "content/shared/CharacterBuild.h"
#include "content/shared/LevelBuildError.h"
#include "game/services/PrefManager.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/support/GameWorld.h"

using namespace platform;
using namespace content::scene;

namespace {

struct Listener : Behaviour, AnimationEventReceiver {
    Listener() {
        // Keeps the time of every event instead of a flag, so a test can tell a missing, a
        // repeated and a late event apart.
        AddAnimationEventHandler("animend", [this] { heard.push_back(Time::time); });
    }
    std::vector<double> heard;
};

class BuilderKit : public testing_support::WorldTest {};

TEST_F(BuilderKit, AnAnimatorLeavesItsFirstStateOnItsTriggerAndSendsTheClipEventAtItsTime) {
    auto* go = GameObject::Create("Girl");
    auto* listener = go->AddComponent<Listener>();
    auto* animator = AnimatorBuild()
                         .Trigger("finish")
                         .State("Idle", nullptr, true)
                         .State("Finish", AnimatorBuild::Clip("Finish", 2, {{1.5f, "animend"}}))
                         .OnTrigger("", "Finish", "finish")
                         .AddTo(go);
    world->RunFor(1);
    EXPECT_TRUE(listener->heard.empty()) << "the first state plays until the trigger";
    // Measured after a second of idling, so the event time is shown to count from the trigger and
    // not from the animator's creation.
    double triggered = Time::time;
    animator->SetTrigger("finish");
    world->RunFor(3);
    ASSERT_EQ(listener->heard.size(), 1u);
    // The tolerance is two frames at 60 per second, about 0.033 s, as the trigger and the event
    // are both handled on frames. The 3 s run outlasts the 2 s clip.
    EXPECT_NEAR(listener->heard[0] - triggered, 1.5, 2.0 / 60);
}

TEST_F(BuilderKit, ALevelBuildErrorNamesTheLevelAndTheCounts) {
    EXPECT_NO_THROW(content::LevelBuildError::Require("ADM4", "the board", 9, "cells", 9));
    try {
        content::LevelBuildError::Require("ADM4", "the board", 9, "cells", 8);
        // Reached only if nothing was thrown; without it a check that accepts 8 for 9 would pass
        // unnoticed.
        ADD_FAILURE() << "accepted";
    } catch (const content::LevelBuildError& e) {
        EXPECT_EQ(std::string(e.what()), "ADM4: the board needs 9 cells but the level has 8");
    }
}

// A level's character wears the outfit of the last character taken, from the moment its level is created.
class CharacterOutfit : public testing_support::WorldTest, public testing::WithParamInterface<int> {};

TEST_P(CharacterOutfit, ALevelsCharacterWearsTheLastCharacterTaken) {
    game_testing::GameWorld game(*world);
    game.Start({{"A"}});
    const int taken = GetParam();
    // Zero means that no character was taken, so the preference stays unwritten and the default is
    // what gets tested.
    if (taken > 0)
        KUVO::PrefManager::lastOpenedCharIndex(taken);
    Prefab::Register({"Dressed", [](GameObject& root) { BuildCharacter("Character", root.transform()); }});
    auto* level = Instantiate(*Prefab::Find("Dressed"));
    world->RunFrames(1);
    auto* clothes = level->transform()->Find("Character/Clothes");
    ASSERT_TRUE(clothes);
    // With 2 taken, only Outfit2 is active. With 0 no outfit is, the parent of the outfits is
    // hidden too, and the hair shows instead.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(clothes->Find("Outfit" + std::to_string(k))->gameObject()->activeSelf(), k == taken)
            << "outfit " << k;
    EXPECT_EQ(clothes->gameObject()->activeSelf(), taken > 0);
    EXPECT_EQ(level->transform()->Find("Character/Hair")->gameObject()->activeSelf(), taken == 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterOutfit, testing::Values(0, 1, 2, 3));

} // namespace
