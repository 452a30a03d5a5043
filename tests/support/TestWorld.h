#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"

namespace testing_support {

// A fresh engine with fixed frames, in-memory preferences, scripted input and captured log lines.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    void RunFrames(int n) { platform::Engine::RunFrames(n); }
    void RunFor(double seconds) { platform::Engine::RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& pred, double limitSeconds);
    // Frames until `done`, with a real-time `pause` after each so answers from worker threads or the loopback
    // network can arrive; gives up after 30 s of real time so a broken build cannot hang.
    bool RunUntilInRealTime(const std::function<bool()>& done,
                            std::chrono::milliseconds pause = std::chrono::milliseconds(1));

    // Pointer scripting in screen pixels; each takes effect from the next frame.
    void PressAt(platform::Vector2 p) { input->Press(p); }
    void DragTo(platform::Vector2 p) { input->MoveTo(p); }
    void Release() { input->Release(); }
    // Press and release at one point over two frames.
    void Tap(platform::Vector2 p);
    // Press, move in `steps` frames to `to`, release.
    void Swipe(platform::Vector2 from, platform::Vector2 to, int steps);
    // Moves the held pointer by `step` each frame for `frames` frames; `at` follows it.
    void DragBy(platform::Vector2& at, platform::Vector2 step, int frames);
    // Press at `from`, DragBy `step` for `frames` frames, release.
    void SwipeBy(platform::Vector2 from, platform::Vector2 step, int frames);

    std::shared_ptr<platform::ScriptedInput> input;
    platform::LogCapture log;

private:
    // Replacing a world (world = make_unique<TestWorld>()) builds the new one first: only the newest shuts down.
    static inline long newest_ = 0;
    long generation_;
};

// gtest fixture owning a TestWorld.
class WorldTest : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> world = std::make_unique<TestWorld>();
};

} // namespace testing_support
