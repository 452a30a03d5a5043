#pragma once

#include <string>
#include <vector>

#include "app/AppSession.h"

namespace CLI {
class App;
}

namespace app {

// `beautycare play`: starts the app in its start scene, runs start-up and plays with the automatic player until
// the wanted number of levels are won; ends with the line `won N levels; next level L; coins C`.
class PlayCommand {
public:
    void Register(CLI::App& parent);
    int Run();
    bool Chosen() const;

private:
    // Plays with the automatic player until `levels_` more levels are won; the exit status.
    int Play(AppSession& session);
    // The colour picker window covers the level: closed, as a tester would, before the player starts.
    static void ClosePicker();
    static void LastLine(int wins);

    SessionOptions session_;
    std::vector<std::string> debug_;
    int levels_ = 3;
    std::string choices_ = "mixed";
    CLI::App* command_ = nullptr;
};

} // namespace app
