#pragma once

#include <string>
#include <vector>

#include "app/AppSession.h"

namespace CLI {
class App;
}

namespace app {

// `beautycare play`: starts the app in its start scene, runs start-up and plays.
class PlayCommand {
public:
    void Register(CLI::App& parent);
    int Run();
    bool Chosen() const;

private:
    SessionOptions session_;
    std::vector<std::string> debug_;
    CLI::App* command_ = nullptr;
};

} // namespace app
