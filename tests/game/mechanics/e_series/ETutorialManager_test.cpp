#include <gtest/gtest.h>

#include "game/mechanics/e_series/ETutorialManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "tests/game/mechanics/shared/FingerTest.h"

using platform::GameObject;
using Hints = ETutorialManager;

namespace {

class ETutorialManagerTest : public mechanics_testing::FingerTest {
protected:
    Hints* hints = nullptr;

    // The manager wakes with its entries authored, as a level object builds it.
    Hints* Make(int entries) {
        auto* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<platform::Canvas>();
        auto* holder = GameObject::Create("Hints");
        holder->SetActive(false);
        hints = holder->AddComponent<Hints>();
        hints->canvas = canvas->GetComponent<platform::Canvas>();
        hints->stages.resize(static_cast<std::size_t>(entries));
        holder->SetActive(true);
        return hints;
    }
    bool Shown(int entry) const {
        return hints->stages[static_cast<std::size_t>(entry)].tutorial->gameObject()->activeSelf();
    }
};

TEST_F(ETutorialManagerTest, AFirstShowIsLockedFor2sThenAPressHidesItAndASecondWithoutAFingerBringsItBack) {
    Make(2);
    // The first stage may start before the hint manager's first frame.
    Hints::instance->StageStart();
    ASSERT_TRUE(Shown(0));

    world->RunFor(1);
    Press();
    Lift();
    EXPECT_TRUE(Shown(0)) << "a press inside the first 2 s leaves it";

    world->RunFor(1.1);
    Press();
    EXPECT_FALSE(Shown(0)) << "the first press after 2 s hides it";

    // A finger kept down keeps it away; lifted, 1 s brings it back, closable at once.
    world->RunFor(2);
    EXPECT_FALSE(Shown(0));
    Lift();
    world->RunFor(0.9);
    EXPECT_FALSE(Shown(0));
    world->RunFor(0.2);
    EXPECT_TRUE(Shown(0));
    Press();
    EXPECT_FALSE(Shown(0));
    Lift();

    Hints::instance->StageComplete();
    world->RunFor(3);
    EXPECT_FALSE(Shown(0)) << "nothing returns after the stage ends";
    EXPECT_FALSE(Shown(1));
}

TEST_F(ETutorialManagerTest, AStageStartHidesThePreviousEntryAndHideWithoutAnEntryDoesNothing) {
    Make(0)->Hide();
    EXPECT_EQ(hints->stageIndex, -1);
    Make(2)->Hide();
    EXPECT_EQ(hints->stageIndex, -1);

    hints->StageStart();
    hints->StageStart();
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    // Beyond the entries nothing shows, and the last one is hidden.
    hints->StageStart();
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(hints->active);
}

TEST_F(ETutorialManagerTest, TheGestureSpanIsAnEighthOfTheScreenInWholePixels) {
    for (auto [width, x] : {std::pair{1080, 135.0f}, std::pair{1081, 135.0f}}) {
        platform::Screen::width = width;
        platform::Screen::height = 1920;
        Make(1)->StageStart();
        EXPECT_EQ(hints->mesafeX, x);
        EXPECT_EQ(hints->mesafeY, 240);
    }
}

} // namespace
