#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Debug lines are for the log file only: they reach stderr only when its minimum is Debug.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The platform log: every line goes to the installed sinks (stderr by default).
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink beside stderr; returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
    static void SetStderrEnabled(bool enabled);
    static void SetStderrMinimum(LogLevel level);
    // What a line of this level starts with on stderr ("warning: ", "error: ", else nothing).
    static const char* Prefix(LogLevel level);
};

// Keeps every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int handle_;
};

} // namespace platform
