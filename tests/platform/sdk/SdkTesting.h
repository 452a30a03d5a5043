#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"

namespace platform::testing {

// A data folder of its own for the running test, removed afterwards. The engine forgets the data folder at
// every shutdown, so a test that restarts uses it again.
class TempDataFolder {
public:
    TempDataFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("sdk_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        Use();
    }
    ~TempDataFolder() {
        Application::persistentDataPath.clear();
        std::filesystem::remove_all(path_);
    }
    void Use() const { Application::persistentDataPath = path_.string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs frames until a task that waits for a worker thread completes (a bound on wall-clock time only keeps a
// broken build from hanging).
template <class T> bool RunUntilCompleted(const Task<T>& task) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
        Engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.IsCompleted();
}

template <class E, class T> bool FailsWith(const Task<T>& task) {
    if (!task.IsFaulted())
        return false;
    try {
        std::rethrow_exception(task.Error());
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace platform::testing
