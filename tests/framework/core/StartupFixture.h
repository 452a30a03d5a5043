/*
 * Supplies scripted remote configuration, recording analytics and a fixture that runs the real
 * start-up with them. The container creates these services, so tests script and read them through
 * static members, which SetUp resets. A test sets its script after SetUp and before Start, which
 * loads the start scene and begins collecting progress. Once start-up has loaded the game scene,
 * that scene's builder adds a component that reports the load as completed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/scenes/StartScene.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/config/ZorvRemoteConfig.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

namespace startup_test {

// Immediate finishes without suspending, Late after start-up has stopped waiting, Never stays
// pending, and Throwing fails inside the task so that the exception surfaces where it is awaited.
enum class Remote { Immediate, Late, Never, Throwing };

// Remote configuration answering as scripted; on success it writes the scripted values into the settings, also
// when that comes after start-up's limit.
class ScriptedRemoteConfig : public ZorvRemoteConfig {
public:
    static inline Remote mode = Remote::Immediate;
    static inline std::map<std::string, std::string> values;
    static inline std::vector<std::pair<std::string, std::string>> abList;

    platform::Task<> Init() override {
        // Nobody completes this source, so the coroutine stays suspended and nothing below runs.
        if (mode == Remote::Never)
            co_await platform::CompletionSource<>().GetTask();
        // Twelve seconds is past start-up's wait. Execution then falls through to the writes
        // below, just as on a prompt answer.
        if (mode == Remote::Late)
            co_await platform::Delay(12);
        if (mode == Remote::Throwing)
            throw std::runtime_error("boom");
        // latestAppVersion is the one key copied to the settings. Adding another key to values has
        // no effect until it is handled here.
        if (auto it = values.find("latestAppVersion"); it != values.end())
            _settings->latestAppVersion = it->second;
        isFetched = true;
    }
    std::vector<std::pair<std::string, std::string>> GetABList() override { return abList; }
};

// Analytics that records what start-up reports.
class RecordingAnalytics : public ZorvAnalytics {
public:
    static inline std::vector<std::pair<std::string, int>> steps;
    static inline std::vector<std::string> crashes;
    static inline std::vector<std::string> calls;

    // Records first and then calls the base, so the normal progress handling still runs. The other
    // overrides record without calling the base.
    void TrackLogProgress(const std::string& progress, int status) override {
        steps.emplace_back(progress, status);
        ZorvAnalytics::TrackLogProgress(progress, status);
    }
    void TrackCrash(const std::exception& e) override { crashes.push_back(e.what()); }
    void SetABDetails(const std::string& k, const std::string& v) override { calls.push_back("start " + k + "=" + v); }
    void ABTestFinish(const std::string& k, const std::string& v) override { calls.push_back("finish " + k + "=" + v); }
    void SetUserProperty(const std::string& k, const std::string& v) override {
        calls.push_back("property " + k + "=" + v);
    }
};

class TestServicesInstaller : public platform::MonoInstaller {
public:
    // Bound by base type, so the framework resolves these doubles where it asks for its own
    // services. AsSingle gives one shared instance per container.
    void InstallBindings(platform::DiContainer& c) override {
        c.Bind<ZorvRemoteConfig>().To<ScriptedRemoteConfig>().AsSingle();
        c.Bind<ZorvAnalytics>().To<RecordingAnalytics>().AsSingle();
    }
};

// The game scene's stand-in: tells the framework it loaded, `delay` seconds after start-up ended.
class GameLoadCaller : public platform::Behaviour {
public:
    static inline double delay = 0;
    // Start cannot be awaited, so the coroutine is launched and left to run with the frames.
    void Start() override { Run().Forget(); }
    platform::Task<> Run() {
        // Waiting for initialization first makes delay count from the end of start-up rather than
        // from the loading of the game scene.
        auto initialized = platform::WaitUntilAsync([] { return ZorvFramework::frameworkHandler->IsInitialized; });
        co_await initialized;
        co_await platform::Delay(delay);
        ZorvFramework::GameLoadCompleted();
    }
};

class StartupTest : public testing_support::WorldTest {
protected:
    // Static members outlive a test, so each script and record is reset here. Tests that replace
    // the world inside a loop call this again for a clean script and scene registrations, and must
    // set their own values afterwards.
    void SetUp() override {
        ScriptedRemoteConfig::mode = Remote::Immediate;
        ScriptedRemoteConfig::values.clear();
        ScriptedRemoteConfig::abList.clear();
        RecordingAnalytics::steps.clear();
        RecordingAnalytics::crashes.clear();
        RecordingAnalytics::calls.clear();
        GameLoadCaller::delay = 0;
        content::RegisterStartScene([](platform::GameObject& entry) { entry.AddComponent<TestServicesInstaller>(); });
        content::RegisterStartScene([](platform::GameObject& entry) { entry.AddComponent<TestServicesInstaller>(); },
                                    "OtherStartScene");
        platform::SceneManager::RegisterBuilder("GameScene", [](platform::Scene&) {
            platform::GameObject::Create("Game")->AddComponent<GameLoadCaller>();
        });
    }

    // Loads the start scene and records every progress report.
    void Start(const std::string& scene = "ZorvMainScene") {
        platform::SceneManager::LoadScene(scene);
        ASSERT_TRUE(ZorvFramework::frameworkHandler);
        ZorvFramework::frameworkHandler->LoadingProgress->ProgressChanged.Add(
            [this](float p) { progress.push_back(p); });
    }
    bool GameSceneLoaded() const { return platform::SceneManager::GetSceneByName("GameScene") != nullptr; }
    // Keeps the order of the reports: {0, 1} is a step that began and succeeded, {0, 2} one that
    // began and failed or timed out. A step never reported gives an empty list.
    std::vector<int> StatusesOf(const std::string& step) const {
        std::vector<int> out;
        for (auto& [name, status] : RecordingAnalytics::steps)
            if (name == step)
                out.push_back(status);
        return out;
    }

    std::vector<float> progress;
};

} // namespace startup_test
