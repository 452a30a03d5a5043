/*
 * Checks on which frame tasks finish, and how results, errors and cancellation reach whoever holds
 * the task. Waits and worker results advance with the main loop, so the tests start them, run a
 * known number of frames and then look. A CompletionSource stands for work finished by hand,
 * without a frame. Several tests also look at PendingCount, which shows whether finished or
 * cancelled waits have left the scheduler.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// Scaled and unscaled time pass at different rates, 0.01 s and 0.02 s a frame, so a wait that used
// the wrong clock would finish on another frame.
class TaskTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        Time::frameLength = 0.02;
        Time::timeScale = 0.5; // 0.01 s of scaled time a frame
    }
};

// Turns a wait into the number of the frame on which its awaiter resumed, so that very different
// waits can be compared in one table.
Task<long> FrameAfter(Task<> wait) {
    co_await wait;
    co_return Time::frameCount;
}

TEST_F(TaskTest, WaitsCompleteOnTheMainLoop) {
    struct Case {
        const char* name;
        Task<long> task;
        long frame;
    };
    bool flag = false;
    std::vector<Case> cases;
    // 0.045 s at 0.01 s a frame is over on frame 5, and the unscaled 0.05 s at 0.02 s a frame on
    // frame 3. The lengths fall between two frames, so rounding cannot move the result.
    cases.push_back({"scaled delay", FrameAfter(Delay(0.045)), 5});
    cases.push_back({"unscaled delay", FrameAfter(Delay(0.05, {}, true)), 3});
    cases.push_back({"three frames", FrameAfter(DelayFrame(3)), 3});
    cases.push_back({"next frame", FrameAfter(NextFrameAsync()), 1});
    cases.push_back({"wait until", FrameAfter(WaitUntilAsync([&] { return flag; })), 4});
    // The flag is true during frame 4 alone. The wait ends on that same frame, so its condition is
    // tested after the FrameStart hooks.
    Engine::AddHook(FramePhase::FrameStart, [&] { flag = Time::frameCount == 4; });
    world->RunFrames(6);
    for (auto& c : cases) {
        ASSERT_TRUE(c.task.IsCompleted()) << c.name;
        EXPECT_EQ(c.task.Result(), c.frame) << c.name;
    }
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
}

TEST_F(TaskTest, TimeLimitsRunOnScaledTime) {
    CompletionSource<int> slow, fast;
    auto timedOut = WithTimeout(slow.GetTask(), 0.045);
    auto inTime = WithTimeout(fast.GetTask(), 0.045);
    world->RunFrames(2);
    fast.TrySetResult(7);
    // Setting the source completes the wrapped task at once, with no frame in between.
    EXPECT_EQ(inTime.Result(), 7);
    // Four frames make 0.04 s, just short of the limit; the fifth makes 0.05 s and passes it.
    world->RunFrames(2);
    EXPECT_FALSE(timedOut.IsCompleted());
    world->RunFrames(1);
    ASSERT_TRUE(timedOut.IsFaulted());
    EXPECT_THROW(timedOut.Result(), TimeoutError);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0); // the finished one left no timer behind

    // The result is the index of the first task to finish: two frames beat the ten that 0.1 s
    // takes. AsVoid gives both list entries the same type.
    auto any = WhenAny({Delay(0.1), AsVoid(FrameAfter(DelayFrame(2)))});
    world->RunFrames(2);
    EXPECT_EQ(any.Result(), 1);
}

TEST_F(TaskTest, CompletionSourceIgnoresASecondCompletion) {
    CompletionSource<std::string> source;
    auto task = source.GetTask();
    // Reading a pending task throws instead of waiting for it.
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(task.Result(), "first");
}

TEST_F(TaskTest, CancellationFailsPendingDelaysOnly) {
    CancellationTokenSource cts;
    auto token = cts.Token();
    // Finishes on the first frame, so the count below is the long delay alone.
    auto done = Delay(0.001, token);
    auto delay = Delay(10, token);
    world->RunFrames(1);
    EXPECT_TRUE(done.IsCompleted() && !done.IsFaulted());
    EXPECT_EQ(TaskScheduler::PendingCount(), 1);
    int callbacks = 0;
    token.Register([&] { ++callbacks; });
    cts.Cancel();
    cts.Cancel();
    EXPECT_EQ(callbacks, 1);
    // No frame has run since Cancel(): the delay fails inside that call. Its scheduler entry is
    // checked after one more frame.
    ASSERT_TRUE(delay.IsFaulted());
    EXPECT_THROW(delay.Result(), OperationCanceled);
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);
    // A token that is already cancelled gives a task that has failed from the start.
    EXPECT_TRUE(Delay(1, token).IsFaulted());
    world->RunFrames(1);
    EXPECT_EQ(TaskScheduler::PendingCount(), 0);
    EXPECT_EQ(world->log.CountLevel(LogLevel::Error), 0); // cancellation is not an error
}

// Only the pointer is kept across the wait, so the text must outlive the task; the callers pass
// string literals.
Task<> Fails(Task<> wait, const char* why) {
    co_await wait;
    throw std::runtime_error(why);
}

TEST_F(TaskTest, ForgottenErrorsReachTheUnobservedHandler) {
    Fails(NextFrameAsync(), "logged").Forget();
    // This wait is already complete, which covers an error that needs no frame to appear.
    Fails(Task<>::FromResult(), "at once").Forget();
    world->RunFrames(1);
    EXPECT_EQ(world->log.Count("Unobserved task error: logged"), 1);
    EXPECT_EQ(world->log.Count("Unobserved task error: at once"), 1);

    std::vector<std::string> seen;
    TaskScheduler::SetUnobservedHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            seen.push_back(ex.what());
        }
    });
    Fails(NextFrameAsync(), "handled").Forget();
    WaitUntilAsync([]() -> bool { throw std::runtime_error("bad condition"); }).Forget();
    world->RunFrames(1);
    // The order is the one in which the errors surfaced, not the one in which the tasks were
    // forgotten.
    EXPECT_EQ(seen, (std::vector<std::string>{"bad condition", "handled"}));
}

TEST_F(TaskTest, ProgressAndWorkerResultsArriveOnTheMainLoopInOrder) {
    std::vector<int> reported;
    Progress<int> progress([&](int v) { reported.push_back(v); });
    for (int v : {1, 2, 3})
        progress.Report(v);
    // Report queues the value; the handler runs on the next frame and gets the three values in
    // order.
    EXPECT_TRUE(reported.empty());
    world->RunFrames(1);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));

    const auto mainThread = std::this_thread::get_id();
    // The worker compares thread ids itself, so 42 proves that the work left the main thread.
    auto result = RunOnWorker([mainThread] { return std::this_thread::get_id() != mainThread ? 42 : 0; });
    auto failure = RunOnWorker([]() -> int { throw std::runtime_error("worker failed"); });
    std::thread::id completedOn;
    result.OnCompleted([&] { completedOn = std::this_thread::get_id(); });
    // Frames go on until the workers have handed their results over (no time is measured).
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // Gives the worker threads a chance to run between two frames.
            std::this_thread::yield();
            return result.IsCompleted() && failure.IsCompleted();
        },
        1e6));
    EXPECT_EQ(result.Result(), 42);
    // completedOn starts as the id of no thread, so this also fails if the callback was not
    // called.
    EXPECT_EQ(completedOn, mainThread);
    // The exception crossed from the worker into the task, and Result() throws it again here.
    EXPECT_THROW(failure.Result(), std::runtime_error);
}

} // namespace
