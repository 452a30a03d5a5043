/*
 * Brings one run of the app up, through its start-up frames, and down again. Start calls Open,
 * then registers the game content, then runs RunStartup, and hands back the first status that is
 * not 0. From then on the caller runs the frames and calls AfterFrame, which either ends the run
 * through Stop or releases the log lines held for stderr. open_ records that the engine was
 * initialised, and Close, which the destructor calls too, does its ordered shutdown only in that
 * case.
 */
#include "app/AppSession.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <iostream>

#include "app/ContentFolder.h"
#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "app/OptionChecks.h"
#include "app/PhoneClock.h"
#include "app/StartupMonitor.h"
#include "app/StopSignals.h"
#include "content/scenes/StartScene.h"
#include "framework/config/RemoteValuesFile.h"
#include "framework/core/ZorvStoredValues.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "game/services/PrefManager.h"
#include "platform/base/Journal.h"
#include "platform/data/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/ServicesFileError.h"
#include "platform/sdk/ServicesScript.h"

namespace app {

namespace {

std::string RunLine(unsigned seed) {
    char when[32];
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The stamp is in UTC and takes 20 characters for a four-digit year, so it fits the buffer
    // with its terminator.
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string("run started ") + when + "; version " + platform::Application::version + "; seed " +
           std::to_string(seed);
}

} // namespace

// The default_str texts only feed the help output; the strings themselves stay empty. Open reads
// an empty string as "not given", which is unambiguous because NotEmpty refuses an empty value on
// the command line.
void SessionOptions::Register(CLI::App& command) {
    command.add_option("--data", data, "Folder for progress and framework files")
        ->check(NotEmpty())
        ->default_str("$XDG_DATA_HOME/beautycare, else ~/.local/share/beautycare");
    command.add_option("--content", content, "Folder of the authored content")
        ->check(NotEmpty())
        ->default_str("content/ beside the executable, else share/beautycare/content under its prefix");
    command.add_flag("--fresh", fresh, "Remove the app's own files from the data folder first");
    command.add_option("--events", events, "Write every journalled event as JSON lines to this file")
        ->check(NotEmpty())
        ->default_str("none");
    command.add_option("--services", services, "JSON file scripting the simulated outside services")
        ->check(NotEmpty())
        ->default_str("the built-in simulated behaviour");
    command.add_option("--remote", remote, "JSON object of remote-configuration values (key to text)")
        ->check(NotEmpty())
        ->default_str("none");
    command.add_flag("--offline", offline, "Start with no network");
    command.add_option("--seed", seed, "Seed of the random numbers")
        ->check(WholeNumber(0, UINT32_MAX))
        ->capture_default_str();
    command.add_flag("--verbose", verbose, "Print every log line, not only warnings and errors");
}

AppSession::~AppSession() {
    Close();
}

int AppSession::Start(const SessionOptions& options, GameContent& content, const Check& check) {
    if (int status = Open(options, check))
        return status;
    if (int status = content.Register())
        return status;
    return RunStartup();
}

// The order of the steps matters: whatever can refuse the run without touching the data folder
// comes first, then the lock, then everything that reads or writes files in the folder, and the
// engine last.
int AppSession::Open(const SessionOptions& options, const Check& check) {
    if (!options.services.empty()) {
        try {
            platform::ServicesScript::Load(options.services);
        } catch (const platform::ServicesFileError& e) {
            std::cerr << "beautycare: " << e.what() << "\n";
            return 2;
        }
    }
    auto folder = DataFolder::Resolve(options.data);
    try {
        platform::Resources::SetRoot(ContentFolder::Resolve(options.content));
        // The settings resource is checked before anything starts, so a bad file ends the run plainly; its
        // warnings come once, when the framework reads it.
        const auto settings = ZorvFrameworkSettings::Load(ZorvFrameworkSettings::Warnings::Silent);
        // A refusal here leaves no data folder behind, as Prepare has not run yet.
        if (check)
            if (int status = check(settings))
                return status;
        DataFolder::Prepare(folder);
        // The lock is taken on the folder itself, so the folder must exist by now. It comes before
        // RemoveOwnFiles so that a fresh start cannot delete the files of another run that is
        // still using them.
        lock_ = std::make_unique<DataFolderLock>(folder);
        if (options.fresh)
            DataFolder::RemoveOwnFiles(folder);
        // Opened after the removal, so that a fresh run does not start from the old store.
        platform::PlayerPrefs::Open(DataFolder::PrefsFile(folder));
        if (!options.events.empty())
            platform::Journal::WriteTo(options.events);
    } catch (const std::exception& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    }
    // Needs the lock and must follow the removal, since the log lives in the same folder. From
    // here on Stop and ShowLog have a log to work with; before this they skip it.
    log_ = std::make_unique<AppLog>(DataFolder::LogFile(folder), options.verbose, RunLine(options.seed));
    try {
        // Stored values are checked before the engine starts, so a bad one ends the run with the
        // store's path in the message and no frame run.
        ZorvStoredValues::CheckStored();
        KUVO::PrefManager::CheckStored();
    } catch (const platform::StoredValueError& e) {
        std::cerr << "beautycare: " << DataFolder::PrefsFile(folder).string() << ": " << e.what() << "\n";
        return 1;
    }
    platform::Engine::Init();
    PhoneClock::Install();
    // Set as soon as the engine is up, so that a bad remote-values file just below still gets the
    // full shutdown from Close.
    open_ = true;
    if (!options.remote.empty()) {
        try {
            RemoteValuesFile::Load(options.remote);
        } catch (const RemoteValuesError& e) {
            std::cerr << "beautycare: " << e.what() << "\n";
            return 2;
        }
    }
    platform::Application::persistentDataPath = folder.string();
    // Seeded before the first frame, so that start-up already draws from the sequence the seed
    // gives.
    platform::Random::InitState(options.seed);
    if (options.offline)
        platform::Reachability::Set(platform::NetworkReachability::NotReachable);
    return 0;
}

int AppSession::RunStartup() {
    content::RegisterStartScene();
    platform::SceneManager::LoadScene("ZorvMainScene");
    StartupMonitor startup;
    while (!platform::Engine::QuitRequested()) {
        platform::Engine::RunFrame();
        // A failed write is looked at before signals and start-up state, so it decides the exit
        // status when several happen in one frame.
        if (int status = WriteFailed())
            return status;
        // The usual shell convention: an interrupt, signal 2, gives 130.
        if (int signal = StopSignals::Received())
            return 128 + signal;
        switch (startup.Check()) {
        case StartupMonitor::State::Halted:
            return Stop(startup.Reason());
        // Log lines are still held at this point; the caller releases them with ShowLog once its
        // own checks have passed.
        case StartupMonitor::State::Ready:
            return 0;
        case StartupMonitor::State::Starting:
            break;
        }
    }
    // Reached when the engine was asked to quit before start-up was ready, which counts as a
    // normal end.
    return 0;
}

int AppSession::WriteFailed() {
    // The store goes first: if both writes failed, only its failure is told.
    if (auto failure = platform::PlayerPrefs::WriteFailure())
        return Stop(*failure);
    if (auto failure = platform::Journal::WriteFailure())
        return Stop(*failure);
    return 0;
}

int AppSession::AfterFrame() {
    if (int status = WriteFailed())
        return status;
    ShowLog();
    return 0;
}

int AppSession::Stop(const std::string& why) {
    // Held warnings are printed before the reason, so the fault is the last line. There is no log
    // yet if Open failed early.
    if (log_)
        log_->DropHeldErrors();
    std::cerr << "beautycare: " << why << "\n";
    return 1;
}

void AppSession::ShowLog() {
    if (log_)
        log_->ShowHeld();
}

void AppSession::Close() {
    // After an early failure in Open there is no engine to stop. The members then clean up by
    // themselves, log_ before lock_, because they are destroyed in reverse order of declaration.
    if (!open_)
        return;
    // Cleared first, so a second call, such as the destructor's after an explicit Close, does
    // nothing.
    open_ = false;
    platform::Engine::Quit();
    platform::Engine::Shutdown();
    platform::PlayerPrefs::Close();
    // The log outlives the engine and the store, so lines they write while closing still reach the
    // file. The lock goes last, keeping other runs out until this one has finished with the
    // folder.
    log_.reset();
    lock_.reset();
}

} // namespace app
