/*
 * Tests the clock, the exception guard and the log. All three keep process-wide settings, so the
 * tests put in their own clock, offset or stderr setting first, and LogCapture collects the lines
 * that the code under test writes.
 */
#include <chrono>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using namespace platform;

namespace {

TEST(TimeTest, ClocksFollowTheInjectedSourceAndOffset) {
    using namespace std::chrono;
    const sys_days day = year{2024} / March / 31;
    // 23:30 UTC on 31 March plus two hours is 01:30 on 1 April, so the local day differs from the
    // UTC day.
    Time::SetClock([day] { return day + hours(23) + minutes(30); });
    Time::SetUtcOffset(hours(2));
    EXPECT_EQ(Time::UtcNow(), day + hours(23) + minutes(30));
    EXPECT_EQ(floor<days>(Time::LocalNow()), day + days(1)); // already April locally
    EXPECT_EQ(Time::Now(), Time::LocalNow());
    EXPECT_EQ(Time::UtcOffset(), hours(2));
    // Reset goes back to the real clock, so the fixed time cannot leak into later tests. From here
    // the two readings are taken at slightly different moments, hence the one-second tolerance
    // below.
    Time::Reset();
    EXPECT_NE(Time::UtcNow(), day + hours(23) + minutes(30));
    EXPECT_LT(abs(Time::LocalNow() - Time::UtcNow() - Time::UtcOffset()), seconds(1));
}

TEST(GuardTest, AnExceptionEndsTheCallbackAndIsLoggedAsAnError) {
    Log::SetStderrEnabled(false);
    LogCapture capture;
    int after = 0;
    EXPECT_FALSE(Guarded("step", [] { throw std::runtime_error("broken"); }));
    // A thrown value that is not a std::exception has no message, so it is logged as unknown.
    EXPECT_FALSE(Guarded("other", [] { throw 42; }));
    EXPECT_TRUE(Guarded("fine", [&] { ++after; }));
    EXPECT_EQ(after, 1);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "step: broken");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[1].text, "other: unknown exception");
}

// The per-frame lines of a level go to the log file only; the play summary on stderr never shows them.
TEST(LogTest, DebugLinesReachTheSinksButNeverStderrEvenWhenVerbose) {
    Log::SetStderrEnabled(true);
    Log::SetStderrMinimum(LogLevel::Info);
    LogCapture capture;
    testing::internal::CaptureStderr();
    Log::Debug("0.5");
    Log::Info("stage started");
    // Fetching the text also ends the capture. Only the Info line may be in it, while the sink
    // below has both.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "stage started\n");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(capture.Lines()[0].text, "0.5");
}

} // namespace
