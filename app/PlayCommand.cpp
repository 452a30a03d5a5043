/*
 * Plays the game unattended from the command line and turns the outcome into an exit status. The
 * parser fills the option members bound in Register, and Run brings the game up through an
 * AppSession before handing it to Play. There an automatic player feeds a scripted input source
 * while the reports watch the game from outside. Each pass of the loop runs one engine frame, lets
 * the session judge it, prints what happened and then tests the reasons to stop. The order
 * matters, since the stall guard reads the progress that the report has just updated.
 */
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "app/DebugSettings.h"
#include "app/GameContent.h"
#include "app/MetaReport.h"
#include "app/OptionChecks.h"
#include "app/PhoneUse.h"
#include "app/PlayReport.h"
#include "app/StallGuard.h"
#include "app/StopSignals.h"
#include "autoplay/AutoPlayer.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/Sdk.h"

namespace app {

void PlayCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("play", "Start the app in its start scene and play");
    session_.Register(*command_);
    command_->add_option("--debug", debug_, "Set a debug option once the game has loaded (NAME=VALUE, repeatable)");
    command_->add_option("--levels", levels_, "Levels to win in this run")
        ->check(WholeNumber(1, INT32_MAX))
        ->capture_default_str();
    command_
        ->add_option("--choices", choices_,
                     "How the meta screens' offers are answered (claim, video or mixed) and whether upgrades are "
                     "bought (,upgrades=buy, the default, or ,upgrades=skip)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty string means accepted and any other text is the error shown. The
                // default is not put through this check, so it has to be a text that Parse
                // accepts.
                return autoplay::PlayChoices::Parse(text) ? std::string()
                                                          : "takes claim, video or mixed, optionally followed by "
                                                            ",upgrades=buy or ,upgrades=skip, not " +
                                                                text;
            },
            "POLICY[,upgrades=buy|skip]"))
        ->capture_default_str();
}

bool PlayCommand::Chosen() const {
    return command_ && command_->parsed();
}

int PlayCommand::Run() {
    StopSignals::Install();
    AppSession session;
    GameContent content;
    // Start returns 0 when play can begin, and any other value becomes the exit status. The debug
    // options are checked against the loaded settings here, but applied only in Play.
    if (int status = session.Start(session_, content, [this](const ZorvFrameworkSettings& loaded) {
            return CheckDebugSettings(debug_, loaded);
        })) {
        // A signal during start-up still gets the closing line, with 0 wins because play never
        // began.
        if (StopSignals::Received())
            LastLine(0);
        return status;
    }
    // Start-up runs first: what it reports (a required update) comes before the missing levels.
    if (content.noLevels())
        return session.Stop("no levels in the catalogue");
    session.ShowLog();
    std::cout << "start-up finished; the game scene is loaded" << std::endl;
    return Play(session);
}

void PlayCommand::ClosePicker() {
    auto manager = KUVO_SceneManager::_instance;
    if (manager && manager->ColorPickerUI && manager->ColorPickerUI->activeSelf())
        platform::DebugPanel::Invoke("CloseColorPicker");
}

void PlayCommand::LastLine(int wins) {
    std::cout << "won " << wins << " levels; next level " << KUVO::PrefManager::gameLevel() << "; coins "
              << KUVO::PrefManager::money() << std::endl;
}

int PlayCommand::Play(AppSession& session) {
    auto input = std::make_shared<platform::ScriptedInput>();
    platform::Input::SetSource(input);
    // The result is dereferenced without a test because the validator in Register has already
    // parsed the same text.
    auto choices = *autoplay::PlayChoices::Parse(choices_);
    autoplay::AutoPlayer player(input, autoplay::PlayChoices(choices.policy, session_.seed, choices.upgrades));
    player.Install();
    PlayReport report(std::cout);
    report.StopAfter(levels_);
    MetaReport meta(std::cout, report);
    // The hook prints pending meta lines ahead of a stage line, which is written in the middle of
    // a frame, before meta.Frame() below gets its turn.
    report.BeforeStageLine([&meta] { meta.Frame(); });
    // Once the report listens, so that a level the options start is reported like any other.
    if (int status = ApplyDebugSettings(debug_))
        return status;
    ClosePicker();
    PhoneUse phone(platform::Sdk::Script().phone, std::cout);
    phone.SendNotifications();
    StallGuard guard;
    int status = 0;
    // A quit requested by the game leaves the loop with status 0 and still prints the last line.
    while (!platform::Engine::QuitRequested()) {
        platform::Engine::RunFrame();
        // Checked before the frame is reported, so a level whose progress was not stored never counts as won.
        if ((status = session.AfterFrame()))
            break;
        report.Frame();
        meta.Frame();
        phone.Frame();
        // Whole lines as they happen: a run stopped from outside keeps every line it printed.
        std::cout.flush();
        // Tested before the signal, so a run that wins its last level in the frame a signal
        // arrives ends with status 0.
        if (report.Done())
            break;
        if (int signal = StopSignals::Received()) {
            // SIGINT is 2 and gives 130; SIGTERM is 15 and gives 143.
            status = 128 + signal;
            break;
        }
        guard.Frame(report.progress());
        if (guard.Stalled()) {
            std::ostringstream why;
            why << "no stage started or ended for " << StallGuard::kLimit
                << " s of game time with no ad or popup on screen";
            status = session.Stop(why.str());
            break;
        }
    }
    LastLine(report.wins());
    return status;
}

} // namespace app
