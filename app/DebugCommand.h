#pragma once

#include <string>
#include <vector>

#include "app/AppSession.h"

namespace CLI {
class App;
}

namespace app {

// `beautycare debug --list`: starts the app and lists the debug options the game and framework offer.
class DebugCommand {
public:
    void Register(CLI::App& parent);
    int Run();
    bool Chosen() const;

private:
    SessionOptions session_;
    std::vector<std::string> debug_;
    bool list_ = false;
    CLI::App* command_ = nullptr;
};

} // namespace app
