/*
 * Starts the app as far as the loaded game, applies the given debug settings and prints the
 * panel's options on standard output. The settings are used twice: CheckDebugSettings tries them
 * inside Start, before the data folder is touched, and ApplyDebugSettings sets them for real
 * afterwards, so the list shows the values they led to.
 */
#include "app/DebugCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/DebugSettings.h"
#include "app/GameContent.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/debugpanel/OptionText.h"

namespace app {

void DebugCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("debug", "The debug options of the running app");
    session_.Register(*command_);
    // Because the flag is required, the parser refuses the command without it, and Run never has
    // to look at list_.
    command_->add_flag("--list", list_, "List every option with its category, type, value and range")->required();
    command_->add_option("--debug", debug_, "Set a debug option before listing (NAME=VALUE, repeatable)");
}

bool DebugCommand::Chosen() const {
    // command_ is null until Register has run, which counts as not chosen.
    return command_ && command_->parsed();
}

int DebugCommand::Run() {
    AppSession session;
    // The game scene with its levels, as `play` has it, so the game's options act on the real game.
    GameContent content;
    if (int status = session.Start(session_, content, [this](const ZorvFrameworkSettings& loaded) {
            return CheckDebugSettings(debug_, loaded);
        }))
        return status;
    if (int status = ApplyDebugSettings(debug_))
        return status;
    // Start-up's held lines are released only once the settings are applied. On an earlier return
    // the session's shutdown prints them without the error lines.
    session.ShowLog();
    auto options = platform::DebugPanel::List();
    if (options.empty())
        std::cout << "no debug options\n";
    for (auto& o : options) {
        std::cout << o.category << "/" << o.name << "  " << platform::OptionTypeName(o.type);
        if (!o.value.empty())
            std::cout << " = " << o.value;
        if (o.range)
            std::cout << "  (" << platform::OptionText::Float(o.range->min) << " to "
                      << platform::OptionText::Float(o.range->max) << ")";
        if (o.readOnly)
            std::cout << "  read only";
        std::cout << "\n";
    }
    return 0;
}

} // namespace app
