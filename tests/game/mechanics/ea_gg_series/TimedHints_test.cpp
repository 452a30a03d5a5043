/*
 * Checks two kinds of timed hint against a finger that is pressed and lifted: one that shows at
 * once and ignores the finger at first, and one that looks at the finger at fixed intervals. Both
 * tests switch a single shared hint object and step simulated time to just before and just after
 * each deadline. Each also stops its hint early and waits past the time it would have fired, to
 * show that nothing is left pending.
 */
#include <gtest/gtest.h>

#include "game/mechanics/ea_gg_series/PeriodicHint.h"
#include "game/mechanics/ea_gg_series/TutorialManagerLipstick.h"
#include "game/mechanics/ea_gg_series/turorialforLipsMix.h"
#include "platform/input/Input.h"
#include "tests/game/mechanics/shared/FingerTest.h"

using platform::GameObject;

namespace {

class TimedHints : public mechanics_testing::FingerTest {
protected:
    GameObject* hint = GameObject::Create("Hint");

    // The hint starts hidden, so when it is visible the code under test has shown it.
    void SetUp() override { hint->SetActive(false); }
};

TEST_F(TimedHints, TheGGFormShowsAtOnceFor3sThenHidesWhileDownAndReturnsAfter1sUp) {
    for (bool lipsMix : {false, true}) {
        SCOPED_TRACE(lipsMix ? "lipstick mix" : "GG");
        auto* holder = GameObject::Create("Hints");
        // Both kinds are driven through the base type and must keep the same times.
        TutorialManagerLipstick* hints =
            lipsMix ? holder->AddComponent<turorialforLipsMix>() : holder->AddComponent<TutorialManagerLipstick>();
        hints->_tutorials = {hint};
        hints->ShowTutorial();
        EXPECT_TRUE(hint->activeSelf());
        Press();
        // The finger stays down throughout: at 2.5 s the hint is still up, at 3.1 s the 3 s are
        // over and it goes.
        world->RunFor(2.5);
        EXPECT_TRUE(hint->activeSelf()) << "the first 3 s ignore the finger";
        world->RunFor(0.6);
        EXPECT_FALSE(hint->activeSelf());
        Lift();
        world->RunFor(0.9);
        EXPECT_FALSE(hint->activeSelf());
        world->RunFor(0.2);
        EXPECT_TRUE(hint->activeSelf());

        // Stopped inside a first show, the pending start is cancelled: no loop comes back.
        hints->StopTutorials();
        hints->ShowTutorial();
        // Stopped 1 s into the first show. The further 3 s reach 4 s, past the point where the
        // loop would have started.
        world->RunFor(1);
        hints->StopTutorials();
        EXPECT_FALSE(hint->activeSelf());
        world->RunFor(3);
        EXPECT_FALSE(hints->tutorialstart);
        EXPECT_FALSE(hint->activeSelf());
        // Both passes share the hint, so the first holder must not act during the second.
        holder->SetActive(false);
    }
}

// Owns an ea hint loop, as a level component does.
class Owner : public platform::Behaviour {
public:
    // The name given here is the one IsInvoking is asked about later, which ties the loop's timer
    // to its owner.
    PeriodicHint loop{*this, "TutorialControl"};
    bool running = true;
};

TEST_F(TimedHints, TheEaFormChecksAfter3sThenEveryPeriodWhileTheStageRunsAndStopCancelsIt) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    auto& loop = owner->loop;
    loop.hint = hint;
    // Checks fall at 3 s, 3.5 s, 4 s and so on. The waits of 0.6 s below are longer than a period,
    // so each contains at least one check.
    loop.period = 0.5f;
    loop.running = [owner] { return owner->running; };
    loop.fingerDown = [] { return platform::Input::GetMouseButton(0); };
    loop.Begin();
    world->RunFor(2.9);
    EXPECT_FALSE(hint->activeSelf());
    world->RunFor(0.2);
    EXPECT_TRUE(hint->activeSelf()) << "finger up at the first check";
    Press();
    // The owner reports the press itself, and the hint goes at once instead of at the next check.
    loop.Pressed();
    EXPECT_FALSE(hint->activeSelf());
    world->RunFor(0.6);
    EXPECT_FALSE(hint->activeSelf()) << "finger down at the next check";
    Lift();
    world->RunFor(0.6);
    EXPECT_TRUE(hint->activeSelf());

    owner->running = false;
    world->RunFor(0.6);
    EXPECT_FALSE(hint->activeSelf()) << "the check after the stage hides it";
    EXPECT_FALSE(owner->IsInvoking("TutorialControl"));

    owner->running = true;
    loop.Begin();
    loop.Stop();
    // Longer than the 3 s before a first check, so a start that survived Stop() would show.
    world->RunFor(4);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(owner->IsInvoking("TutorialControl"));
}

} // namespace
