/*
 * Drives the process-wide engine frame by frame for tests. The constructor restarts it and plugs
 * in the scripted input; each gesture then changes that input and runs a frame after every change,
 * so presses, moves and releases land in separate frames. The waits run frames until a condition
 * holds or a limit passes, in engine time or real time.
 */
#include "tests/support/TestWorld.h"

#include <thread>

#include "platform/data/Resources.h"

namespace testing_support {

TestWorld::TestWorld() : input(std::make_shared<platform::ScriptedInput>()), generation_(++newest_) {
    platform::Log::SetStderrEnabled(false);
    platform::Engine::Shutdown();
    platform::Engine::Init();
    platform::PlayerPrefs::OpenInMemory();
    platform::Input::SetSource(input);
    platform::Resources::SetRoot(BEAUTYCARE_SOURCE_DIR "/content");
}

TestWorld::~TestWorld() {
    // If world 2 is built while world 1 lives, destroying 1 finds `newest_` at 2 and leaves the
    // engine running.
    if (generation_ != newest_)
        return;
    platform::Engine::Shutdown();
    platform::PlayerPrefs::Close();
    platform::Log::SetStderrEnabled(true);
}

// The frame precedes the check, so an already true `pred` still costs one frame; a zero limit
// returns false without calling it.
bool TestWorld::RunUntil(const std::function<bool()>& pred, double limitSeconds) {
    double end = platform::Time::unscaledTime + limitSeconds;
    while (platform::Time::unscaledTime < end) {
        platform::Engine::RunFrame();
        if (pred())
            return true;
    }
    return false;
}

bool TestWorld::RunUntilInRealTime(const std::function<bool()>& done, std::chrono::milliseconds pause) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        RunFrames(1);
        std::this_thread::sleep_for(pause);
    }
    return done();
}

void TestWorld::Tap(platform::Vector2 p) {
    input->Press(p);
    RunFrames(1);
    input->Release();
    RunFrames(1);
}

void TestWorld::Swipe(platform::Vector2 from, platform::Vector2 to, int steps) {
    input->Press(from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the fractions are 0.25, 0.5, 0.75 and 1; integer division would give 0
        // until the last.
        input->MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        RunFrames(1);
    }
    input->Release();
    RunFrames(1);
}

void TestWorld::DragBy(platform::Vector2& at, platform::Vector2 step, int frames) {
    for (int i = 0; i < frames; ++i) {
        at += step;
        input->MoveTo(at);
        RunFrames(1);
    }
}

void TestWorld::SwipeBy(platform::Vector2 from, platform::Vector2 step, int frames) {
    input->Press(from);
    RunFrames(1);
    DragBy(from, step, frames);
    input->Release();
    RunFrames(1);
}

} // namespace testing_support
