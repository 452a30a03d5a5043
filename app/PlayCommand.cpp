#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppLog.h"
#include "app/ContentFolder.h"
#include "app/DataFolder.h"
#include "app/StartupMonitor.h"
#include "content/scenes/StartScene.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Journal.h"
#include "platform/data/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/ServicesFileError.h"
#include "platform/sdk/ServicesScript.h"
#include "platform/prefs/PlayerPrefs.h"

namespace app {

void PlayCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("play", "Start the app in its start scene and play");
    command_->add_option("--data", options_.data, "Folder for progress and framework files");
    command_->add_option("--content", options_.content, "Folder of the authored content");
    command_->add_flag("--fresh", options_.fresh, "Remove the app's own files from the data folder first");
    command_->add_option("--events", options_.events, "Write every journalled event as JSON lines to this file");
    command_->add_option("--services", options_.services, "JSON file scripting the simulated outside services");
    command_->add_flag("--offline", options_.offline, "Start with no network");
    command_->add_option("--seed", options_.seed, "Seed of the random numbers");
    command_->add_flag("--verbose", options_.verbose, "Print every log line, not only warnings and errors");
}

bool PlayCommand::Chosen() const { return command_ && command_->parsed(); }

int PlayCommand::Run() {
    if (!options_.services.empty()) {
        try {
            platform::ServicesScript::Load(options_.services);
        } catch (const platform::ServicesFileError& e) {
            std::cerr << "beautycare: " << e.what() << "\n";
            return 2;
        }
    }
    auto folder = DataFolder::Resolve(options_.data);
    try {
        platform::Resources::SetRoot(ContentFolder::Resolve(options_.content));
        // The settings resource is checked before anything starts, so a bad file ends the run plainly.
        ZorvFrameworkSettings::Load();
        DataFolder::Prepare(folder);
        if (options_.fresh)
            DataFolder::RemoveOwnFiles(folder);
        platform::PlayerPrefs::Open(DataFolder::PrefsFile(folder));
        if (!options_.events.empty())
            platform::Journal::WriteTo(options_.events);
    } catch (const std::exception& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    }
    AppLog log(DataFolder::LogFile(folder), options_.verbose);

    platform::Engine::Init();
    platform::Application::persistentDataPath = folder.string();
    platform::Random::InitState(options_.seed);
    if (options_.offline)
        platform::Reachability::Set(platform::NetworkReachability::NotReachable);
    content::RegisterStartScene();
    platform::SceneManager::LoadScene("ZorvMainScene");

    StartupMonitor startup;
    int status = 0;
    while (!platform::Engine::QuitRequested()) {
        platform::Engine::RunFrame();
        auto state = startup.Check();
        if (state == StartupMonitor::State::Halted) {
            std::cout << startup.Reason() << "\n";
            status = 1;
            break;
        }
        if (state == StartupMonitor::State::Ready) {
            std::cout << "start-up finished; the game scene is loaded\n";
            break;
        }
    }
    platform::Engine::Quit();
    platform::Engine::Shutdown();
    platform::PlayerPrefs::Close();
    return status;
}

} // namespace app
