#include "app/DebugCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/debugpanel/DebugPanel.h"

namespace app {

void DebugCommand::Register(CLI::App& parent) {
    command_ = parent.add_subcommand("debug", "The debug options of the running app");
    session_.Register(*command_);
    command_->add_flag("--list", list_, "List every option with its category, type, value and range")->required();
}

bool DebugCommand::Chosen() const {
    return command_ && command_->parsed();
}

int DebugCommand::Run() {
    AppSession session;
    if (int status = session.Open(session_))
        return status;
    if (int status = session.RunStartup())
        return status;
    auto options = platform::DebugPanel::List();
    if (options.empty())
        std::cout << "no debug options\n";
    for (auto& o : options) {
        std::cout << o.category << "/" << o.name << "  " << platform::OptionTypeName(o.type);
        if (!o.value.empty())
            std::cout << " = " << o.value;
        if (o.range)
            std::cout << "  (" << o.range->min << " to " << o.range->max << ")";
        if (o.readOnly)
            std::cout << "  read only";
        std::cout << "\n";
    }
    return 0;
}

} // namespace app
