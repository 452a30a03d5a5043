#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/DebugSettings.h"

namespace app {

void PlayCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("play", "Start the app in its start scene and play");
    session_.Register(*command_);
    command_->add_option("--debug", debug_, "Set a debug option once the game has loaded (NAME=VALUE, repeatable)");
}

bool PlayCommand::Chosen() const { return command_ && command_->parsed(); }

int PlayCommand::Run() {
    AppSession session;
    if (int status = session.Open(session_))
        return status;
    if (int status = session.RunStartup())
        return status;
    if (int status = ApplyDebugSettings(debug_))
        return status;
    std::cout << "start-up finished; the game scene is loaded\n";
    return 0;
}

} // namespace app
