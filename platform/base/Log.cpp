/*
 * Sends each line to stderr, if its level reaches the minimum, and then to the installed sinks.
 * One mutex guards the sink table and the stderr settings; it is held only while they are read or
 * changed, not while a sink runs. LogCapture builds on this with a sink of its own that stores
 * lines for later searching and counting.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int next = 1;
    bool stderrEnabled = true;
    LogLevel stderrMinimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* Log::Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

void Log::Debug(std::string_view text) {
    Write(LogLevel::Debug, text);
}
void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    std::vector<Sink> sinks;
    bool toStderr;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Sinks are copied out and called after the lock is released, so a sink may itself log or
        // add and remove sinks without deadlocking on this mutex.
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
        // The minimum filters stderr alone. With the initial Info setting, a Debug line skips
        // stderr but still reaches the sinks.
        toStderr = s.stderrEnabled && level >= s.stderrMinimum;
    }
    if (toStderr)
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    for (auto& sink : sinks)
        sink(line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Handles count up from 1 and are not reused, so removing one twice erases nothing the second
    // time.
    int id = s.next++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int handle) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

void Log::SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

void Log::SetStderrMinimum(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrMinimum = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must be removed before the object goes.
    handle_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(handle_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level)
            ++n;
    return n;
}

} // namespace platform
