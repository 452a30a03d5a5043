#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/AppLog.h"
#include "app/DataFolderLock.h"

namespace CLI {
class App;
}

class ZorvFrameworkSettings;

namespace app {

class GameContent;

struct SessionOptions {
    std::string data;
    std::string content;
    bool fresh = false;
    std::string events;
    std::string services;
    std::string remote;
    bool offline = false;
    unsigned seed = 0;
    bool verbose = false;

    // Adds the options every command that starts the app takes.
    void Register(CLI::App& command);
};

// One run of the app: folders, store, log and engine, then start-up in the start scene.
class AppSession {
public:
    ~AppSession();
    // A check of the command's own options against the settings resource, run before anything starts (no data
    // folder, store or engine yet); a status other than 0 ends the session with it.
    using Check = std::function<int(const ZorvFrameworkSettings&)>;

    // Opens the session, registers the game content and runs start-up until the game scene is on screen (0); on
    // failure prints why and returns the exit status of the step that failed (128 + the signal when stopped by
    // one). Start-up's log lines are held until ShowLog, after the command's own checks of the loaded game.
    int Start(const SessionOptions& options, GameContent& content, const Check& check = nullptr);
    void Close();
    // After a frame: when a durable write (of the store or the events file) failed, stops the run naming the
    // file and the reason (1), else shows the frame's log lines (0).
    int AfterFrame();
    // Ends the run on a fault: its one line on stderr, the error lines that led to it kept to the log file (1).
    int Stop(const std::string& why);
    // Prints the log lines held for stderr.
    void ShowLog();

private:
    // Prepares everything before the first frame; on failure prints why and returns the exit status (1, or 2
    // for a bad services or remote-values file), else 0.
    int Open(const SessionOptions& options, const Check& check);
    // Runs frames until start-up has finished and the game scene is on screen (0), or start-up cannot go on
    // (prints why, 1).
    int RunStartup();
    // When a durable write failed: stops the run naming the file and the reason (1), else 0.
    int WriteFailed();

    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<AppLog> log_;
    bool open_ = false;
};

} // namespace app
