/*
 * Checks when coroutines and delayed calls resume, how they are stopped and what happens when they
 * throw. The test routines count their steps or note the frame in variables owned by the test,
 * which then advances the world frame by frame and compares the counts. A routine runs up to its
 * first wait inside Start, so a looping one has taken one step more than the frames run since.
 * Real time moves 0.02 s a frame and scaled time half that, which is what the expected frames are
 * based on.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/DelayedCalls.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/routine/Waits.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

class RoutineTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        Time::frameLength = 0.02;
        Time::timeScale = 0.5; // scaled time runs at half the real rate: 0.01 s a frame
    }
    // The name appears in the failure messages that the tests count in the log.
    RoutineRunner runner{"runner"};
};

// The wait is taken by value so that it lives in the coroutine frame while suspended. The two
// outputs are references, so resumedAt has to outlive the routine.
template <class W> Routine WaitThenRecord(W wait, bool& before, long& resumedAt) {
    before = true;
    co_await std::move(wait);
    resumedAt = Time::frameCount;
}

Routine TwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
}

TEST_F(RoutineTest, EachWaitResumesAtItsFrame) {
    struct Case {
        std::string name;
        std::function<Routine(bool&, long&)> start;
        long frame;
    };
    auto frameAtLeast = [](long n) { return [n] { return Time::frameCount >= n; }; };
    // Waits end on the first frame at or past their time: 0.045 s at 0.01 a frame gives frame 5,
    // and 0.05 s of real time at 0.02 gives frame 3. Zero seconds still costs one frame.
    const std::vector<Case> cases{
        {"next frame", [](bool& b, long& r) { return WaitThenRecord(NextFrame{}, b, r); }, 1},
        {"zero seconds", [](bool& b, long& r) { return WaitThenRecord(WaitForSeconds{0}, b, r); }, 1},
        {"scaled seconds", [](bool& b, long& r) { return WaitThenRecord(WaitForSeconds{0.045}, b, r); }, 5},
        {"real seconds", [](bool& b, long& r) { return WaitThenRecord(WaitForSecondsRealtime{0.05}, b, r); }, 3},
        {"fixed update", [](bool& b, long& r) { return WaitThenRecord(WaitForFixedUpdate{}, b, r); }, 2},
        {"end of frame", [](bool& b, long& r) { return WaitThenRecord(WaitForEndOfFrame{}, b, r); }, 1},
        {"until", [=](bool& b, long& r) { return WaitThenRecord(WaitUntil{frameAtLeast(4)}, b, r); }, 4},
        {"while", [](bool& b, long& r) { return WaitThenRecord(WaitWhile{[] { return Time::frameCount < 4; }}, b, r); },
         4},
        {"nested", [](bool& b, long& r) { return WaitThenRecord(TwoFrames(), b, r); }, 2},
    };
    // The vector has its final size before the routines take references to its elements; growing
    // it later would leave them dangling. -1 marks a wait that did not resume.
    std::vector<long> resumed(cases.size(), -1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // This flag goes away after each pass while the routine lives on, which works because
        // WaitThenRecord writes it only before its first wait.
        bool b = false;
        runner.Start(cases[i].start(b, resumed[i]));
        EXPECT_TRUE(b) << cases[i].name << " runs synchronously to its first wait";
    }
    // Six frames go past the latest expected resume, frame 5.
    world->RunFrames(6);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(resumed[i], cases[i].frame) << cases[i].name;
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 0);
}

// Takes one step on start and one per frame until stopped, so two frames give 3.
Routine Loop(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

Routine Parent(int& childSteps) {
    co_await Loop(childSteps);
}

TEST_F(RoutineTest, StopOneStopAllAndStoppingAParentStopsItsChild) {
    int a = 0, b = 0, child = 0;
    auto ha = runner.Start(Loop(a));
    auto hb = runner.Start(Loop(b));
    auto hp = runner.Start(Parent(child));
    world->RunFrames(2);
    EXPECT_EQ(a, 3);
    runner.Stop(ha);
    // Handles follow the state of their routine: this one tests false once stopped, and hb does
    // the same after StopAll.
    EXPECT_FALSE(ha);
    EXPECT_TRUE(hb);
    runner.Stop(hp);
    world->RunFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    // The child was awaited inside Parent, not started on its own, yet stopping the parent also
    // ended it at 3 steps.
    EXPECT_EQ(child, 3);
    EXPECT_EQ(runner.RunningCount(), 1);
    RoutineRunner other("other");
    other.Stop(hb); // not its routine
    EXPECT_TRUE(hb);
    runner.StopAll();
    EXPECT_FALSE(hb);
    EXPECT_EQ(RoutineScheduler::WaitingCount(), 0);
}

Routine StopsItself(RoutineRunner& owner, int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
    // StopAll covers the routine that is calling it. The body runs on to its next co_await and is
    // not resumed from there, so steps stays at 2.
    owner.StopAll();
    co_await NextFrame{};
    ++steps;
}

Routine Starter(RoutineRunner& owner, int& steps) {
    co_await NextFrame{};
    owner.Start(Loop(steps)); // started inside a walk: not resumed again in it
}

TEST_F(RoutineTest, StoppedFromInsideOrStartedDuringAWalk) {
    int stopped = 0, started = 0;
    runner.Start(StopsItself(runner, stopped));
    RoutineRunner second("second");
    second.Start(Starter(second, started));
    world->RunFrames(1);
    EXPECT_EQ(stopped, 2);
    // The new loop has taken just its starting step in this frame; the next two frames bring it to
    // 3.
    EXPECT_EQ(started, 1);
    world->RunFrames(2);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(started, 3);
}

Routine Throws(int& steps) {
    ++steps;
    co_await NextFrame{};
    throw std::runtime_error("step failed");
}

TEST_F(RoutineTest, AFailingStepOrConditionEndsThatRoutineAlone) {
    int failing = 0, healthy = 0;
    runner.Start(Throws(failing));
    runner.Start(Loop(healthy));
    // The lambda object is gone once this call returns, while its coroutine lives on. That works
    // because it captures nothing.
    runner.Start([]() -> Routine {
        WaitUntil badCondition{[]() -> bool { throw std::runtime_error("bad condition"); }};
        co_await std::move(badCondition);
    }());
    world->RunFrames(3);
    EXPECT_EQ(failing, 1);
    // One step at the start plus three frames: the healthy loop is not disturbed by the two
    // failures beside it.
    EXPECT_EQ(healthy, 4);
    EXPECT_EQ(world->log.Count("Routine of runner failed: step failed"), 1);
    EXPECT_EQ(world->log.Count("Routine of runner failed: bad condition"), 1);
    EXPECT_EQ(runner.RunningCount(), 1);
}

TEST_F(RoutineTest, DelayedCallsByNameOnScaledTime) {
    DelayedCalls calls("owner");
    std::vector<std::string> ran;
    calls.Invoke("B", 0.03, [&] { ran.push_back("B"); });
    calls.Invoke("A", 0.01, [&] { ran.push_back("A1"); });
    calls.Invoke("A", 0.02, [&] { ran.push_back("A2"); });
    calls.InvokeRepeating("R", 0.01, 0.02, [&] { ran.push_back("R"); });
    EXPECT_TRUE(calls.IsInvoking("A"));
    world->RunFrames(2); // scaled time 0.02
    // A1 and R are both due at 0.01 and run in the order they were added; A2 follows at 0.02. B,
    // due at 0.03, has not run yet and is cancelled next.
    EXPECT_EQ(ran, (std::vector<std::string>{"A1", "R", "A2"}));
    calls.CancelInvoke("B");
    EXPECT_FALSE(calls.IsInvoking("B"));
    EXPECT_FALSE(calls.IsInvoking("A"));
    world->RunFrames(4);
    // R is due at 0.01 and then every 0.02, so the frames up to 0.06 add the runs at 0.03 and
    // 0.05.
    EXPECT_EQ(ran, (std::vector<std::string>{"A1", "R", "A2", "R", "R"}));
    EXPECT_TRUE(calls.IsInvoking());
    // Without a name, CancelInvoke clears whatever is pending, including the repeating call.
    calls.CancelInvoke();
    EXPECT_FALSE(calls.IsInvoking("R"));
    world->RunFrames(4);
    EXPECT_EQ(ran.size(), 5u);

    calls.Invoke("Boom", 0, [] { throw std::runtime_error("call failed"); });
    // Due in the same frame as the throwing call and added after it, so it shows that the
    // exception does not cut off the remaining calls.
    calls.Invoke("After", 0, [&] { ran.push_back("after"); });
    world->RunFrames(1);
    EXPECT_EQ(world->log.Count("Invoke Boom on owner: call failed"), 1);
    EXPECT_EQ(ran.back(), "after");
}

} // namespace
