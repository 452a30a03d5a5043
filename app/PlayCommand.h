#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

struct PlayOptions {
    std::string data;
    std::string content;
    bool fresh = false;
    std::string events;
    std::string services;
    bool offline = false;
    unsigned seed = 0;
    bool verbose = false;
};

// `beautycare play`: starts the app in its start scene, runs start-up and plays.
class PlayCommand {
public:
    void Register(CLI::App& parent);
    int Run();
    bool Chosen() const;

private:
    PlayOptions options_;
    CLI::App* command_ = nullptr;
};

} // namespace app
