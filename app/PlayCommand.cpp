#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppLog.h"
#include "app/DataFolder.h"
#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace app {

namespace {
const char* kStartScene = "ZorvMainScene";
}

void PlayCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("play", "Start the app in its start scene and play");
    command_->add_option("--data", options_.data, "Folder for progress and framework files");
    command_->add_flag("--fresh", options_.fresh, "Remove the app's own files from the data folder first");
    command_->add_option("--events", options_.events, "Write every journalled event as JSON lines to this file");
    command_->add_option("--seed", options_.seed, "Seed of the random numbers");
    command_->add_flag("--verbose", options_.verbose, "Print every log line, not only warnings and errors");
}

bool PlayCommand::Chosen() const { return command_ && command_->parsed(); }

int PlayCommand::Run() {
    auto folder = DataFolder::Resolve(options_.data);
    try {
        DataFolder::Prepare(folder);
        if (options_.fresh)
            DataFolder::RemoveOwnFiles(folder);
        platform::PlayerPrefs::Open(DataFolder::PrefsFile(folder));
    } catch (const std::exception& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    }
    AppLog log(DataFolder::LogFile(folder), options_.verbose);

    platform::Engine::Init();
    platform::Application::persistentDataPath = folder.string();
    platform::Random::InitState(options_.seed);
    if (!options_.events.empty()) {
        try {
            platform::Journal::WriteTo(options_.events);
        } catch (const std::exception& e) {
            std::cerr << "beautycare: " << e.what() << "\n";
            platform::Engine::Shutdown();
            return 1;
        }
    }
    if (!platform::SceneManager::HasBuilder(kStartScene))
        platform::SceneManager::RegisterBuilder(kStartScene, [](platform::Scene&) {});
    platform::SceneManager::LoadScene(kStartScene);
    long frames = 0;
    while (!platform::Engine::QuitRequested() && frames < options_.frameLimit) {
        platform::Engine::RunFrame();
        ++frames;
    }
    platform::Engine::Quit();
    platform::Engine::Shutdown();
    platform::PlayerPrefs::Close();
    std::cout << "ran " << frames << " frames\n";
    return 0;
}

} // namespace app
