/*
 * Exercises the shared helpers: the restartable back-off timer, the log with its level gate, the
 * new-user state and the per-platform string. The back-off tests start a wait, step the world's
 * time and look at the callback and attemptCount. Log level and platform are global, so the tests
 * that change them put them back at the end.
 */
#include <memory>
#include <vector>

#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/common/ZorvPlatformSpecific.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

class CommonTest : public testing_support::WorldTest {
protected:
    // Restarts the back-off after each callback and records when each callback came.
    std::vector<double> RunRestarts(ExpBackoff& backoff, int count) {
        // Holds the measured seconds, rounded because a callback can only come on a frame
        // boundary, slightly after the exact delay.
        std::vector<double> waits;
        double started = Time::time;
        bool fired = false;
        backoff.Callback = [&] { fired = true; };
        for (int i = 0; i < count; ++i) {
            fired = false;
            started = Time::time;
            backoff.Restart().Forget();
            world->RunUntil([&] { return fired; }, 120);
            waits.push_back(std::round(Time::time - started));
        }
        return waits;
    }
};

TEST_F(CommonTest, BackoffWaitsGrowAndStickAtTheLastDelay) {
    ExpBackoff backoff;
    backoff.Init(nullptr);
    // Seven delays are configured by default, so the eighth wait repeats the last one, 60 s.
    EXPECT_EQ(RunRestarts(backoff, 8), (std::vector<double>{1, 2, 5, 10, 25, 45, 60, 60}));
    // Stop also returns to the first delay, so the next wait is 1 s and not 60.
    backoff.Stop();
    EXPECT_EQ(RunRestarts(backoff, 1), (std::vector<double>{1}));
}

TEST_F(CommonTest, BackoffWithOneDelayAlwaysWaitsIt) {
    ExpBackoff backoff;
    backoff.Init(nullptr, {3});
    EXPECT_EQ(RunRestarts(backoff, 3), (std::vector<double>{3, 3, 3}));
}

TEST_F(CommonTest, StopAbandonsTheWaitAndALaterRestartStillFires) {
    ExpBackoff backoff;
    int calls = 0;
    backoff.Init([&] { ++calls; });
    backoff.Restart().Forget();
    world->RunFor(0.5);
    backoff.Stop();
    // Runs well past the 1 s delay to show that the abandoned wait never fires; it does not count
    // as an attempt either.
    world->RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(backoff.attemptCount, 0);
    backoff.Restart().Forget();
    world->RunFor(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(backoff.attemptCount, 1);
}

TEST_F(CommonTest, ThrowingCallbackLogsFailedAndStillAdvances) {
    ExpBackoff backoff;
    backoff.Init([] { throw std::runtime_error("boom"); });
    backoff.Restart().Forget();
    world->RunFor(1.1);
    EXPECT_TRUE(world->log.Contains("CallBack Failed."));
    // The attempt counts although the callback threw, so a failing callback still moves on to
    // longer delays.
    EXPECT_EQ(backoff.attemptCount, 1);
}

TEST_F(CommonTest, ARestartBeforeInitWaitsTheFirstDelayAndCountsOn) {
    ExpBackoff backoff;
    backoff.Restart().Forget();
    world->RunFor(1.1);
    EXPECT_TRUE(world->log.Contains("CallBack Invoked After 1 Seconds."));
    EXPECT_EQ(backoff.attemptCount, 1);
    backoff.Init(nullptr);
    // Init keeps the attempt already counted, so the waits go on with the second and third delays,
    // 2 s and 5 s.
    EXPECT_EQ(RunRestarts(backoff, 2), (std::vector<double>{2, 5}));
}

TEST_F(CommonTest, ACallbackMayEndItsOwnBackoff) {
    auto backoff = std::make_unique<ExpBackoff>();
    // The callback destroys the back-off that is running it, so ExpBackoff must not touch its own
    // members after the call.
    backoff->Init([&] { backoff.reset(); });
    backoff->Restart().Forget();
    world->RunFor(1.1);
    EXPECT_FALSE(backoff);
    EXPECT_FALSE(world->log.Contains("CallBack Failed."));
}

TEST_F(CommonTest, LogLevelGatesLinesButNotTheEvent) {
    ZorvLog::Reset();
    int raised = 0;
    ZorvLog::OnLog.Add([&](const std::string&, const std::string&) { ++raised; });
    ZorvLog::Log("T", "quiet");
    ZorvLog::LogE("T", "loud");
    // Listeners hear both lines, including the one the level keeps out of the log.
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(world->log.Contains("quiet"));
    EXPECT_TRUE(world->log.Contains("ZorvFramework/T: loud"));
    ZorvLog::SetLogLevel();
    ZorvLog::Log("T", "now heard");
    EXPECT_TRUE(world->log.Contains("now heard"));
    ZorvLog::Reset();
}

TEST_F(CommonTest, FrameworkDataAndPlatformValues) {
    EXPECT_EQ(ZorvFrameworkData::SessionCount(), 0);
    EXPECT_TRUE(ZorvFrameworkData::IsNewUser());
    ZorvFrameworkData::Save();
    EXPECT_FALSE(ZorvFrameworkData::IsNewUser());

    ZorvPlatformSpecificString v("a", "b");
    Application::platform = RuntimePlatform::Android;
    EXPECT_EQ(v.Value(), "b");
    Application::platform = RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(v.Value(), "a");
    // A platform that is neither Android nor iOS gets the first value, the same as iOS.
    Application::platform = RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(v.Value(), "a");
    Application::platform = RuntimePlatform::Android;
}

} // namespace
