#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

struct PlayOptions {
    std::string data;
    bool fresh = false;
    std::string events;
    unsigned seed = 0;
    bool verbose = false;
    long frameLimit = 600;
};

// `beautycare play`: starts the app in its start scene and runs frames until it quits or a limit.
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
