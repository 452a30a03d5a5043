/*
 * Registers the subcommands, parses the command line and runs the one chosen, turning whatever
 * escapes it into one line and an exit status. The command objects must outlive the parse, because
 * the parser writes into their members.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>

#include "app/DebugCommand.h"
#include "app/PlayCommand.h"
#include "app/SettingsCommand.h"

namespace {

// Bad usage is one line, however the parser words it.
std::string OneLine(std::string text) {
    // Line breaks become spaces, and those left at the end are trimmed so that the suffix follows
    // directly.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"beautycare: a casual 3D beauty-care phone game and its framework, on a simulated phone"};
    cli.require_subcommand(1);
    app::PlayCommand play;
    play.Register(cli);
    app::DebugCommand debug;
    debug.Register(cli);
    app::SettingsCommand settings;
    settings.Register(cli);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // A help request is itself a ParseError in CLI11, so it is caught first; otherwise asking
        // for help would end as bad usage.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "beautycare: " << OneLine(e.what()) << "; see --help\n";
        return 2;
    }
    // Nothing ends the process without a line saying why.
    try {
        if (play.Chosen())
            return play.Run();
        if (debug.Chosen())
            return debug.Run();
        if (settings.Chosen())
            return settings.Run();
    } catch (const std::exception& e) {
        std::cerr << "beautycare: " << e.what() << "\n";
        return 1;
    } catch (...) {
        std::cerr << "beautycare: stopped by an unknown error\n";
        return 1;
    }
    return 2;
}
