/*
 * Copies each platform log line to a file at once and holds the ones meant for stderr in memory.
 * The constructor turns off the platform's own stderr output and registers a sink, which passes
 * lines to Write and queues those at or above the stderr minimum. ShowHeld or DropHeldErrors later
 * empties that queue. Failures to open, rename or write end in GiveUp, after which the file is
 * left alone while held lines still work.
 */
#include "app/AppLog.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "platform/base/Log.h"

namespace app {

namespace fs = std::filesystem;

namespace {

const char* FileMark(platform::LogLevel level) {
    switch (level) {
    case platform::LogLevel::Error:
        return "E ";
    case platform::LogLevel::Warning:
        return "W ";
    case platform::LogLevel::Info:
        return "I ";
    default:
        return "D ";
    }
}

} // namespace

AppLog::AppLog(const fs::path& file, bool verbose, const std::string& runLine)
    : file_(file), stderrMinimum_(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning) {
    platform::Log::SetStderrEnabled(false);
    if (Open())
        Write(runLine);
    sink_ = platform::Log::AddSink([this](const platform::LogLine& line) {
        Write(FileMark(line.level) + line.text);
        if (line.level >= stderrMinimum_)
            held_.push_back(line);
    });
}

AppLog::~AppLog() {
    // The sink captures this, so it goes first: no line may arrive while the members are torn
    // down.
    platform::Log::RemoveSink(sink_);
    DropHeldErrors();
    out_.flush();
    platform::Log::SetStderrEnabled(true);
}

void AppLog::ShowHeld() {
    for (const auto& line : held_)
        std::cerr << platform::Log::Prefix(line.level) << line.text << "\n";
    held_.clear();
}

void AppLog::DropHeldErrors() {
    std::erase_if(held_, [](const platform::LogLine& line) { return line.level == platform::LogLevel::Error; });
    ShowHeld();
}

bool AppLog::Open() {
    out_.open(file_, std::ios::app);
    if (!out_) {
        GiveUp(std::strerror(errno));
        return false;
    }
    std::error_code ec;
    // The file is opened for appending, so what earlier runs left in it counts towards the cap.
    size_ = fs::file_size(file_, ec);
    if (ec)
        size_ = 0;
    return true;
}

void AppLog::Write(const std::string& line) {
    if (failed_ || !out_.is_open())
        return;
    // The 1 is the newline. At 1048500 bytes a 75-character line just fits the cap of 1048576, and
    // one of 76 rolls the file over. An empty file takes a line of any length.
    if (size_ > 0 && size_ + line.size() + 1 > kSizeCap)
        RollOver();
    // RollOver reports failure only through failed_, so it is tested again before writing.
    if (failed_)
        return;
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        GiveUp(std::strerror(errno));
        return;
    }
    size_ += line.size() + 1;
}

void AppLog::RollOver() {
    // The stream must be closed before Open can open it again on a new file.
    out_.close();
    std::error_code ec;
    fs::rename(file_, OlderFile(file_), ec);
    if (ec) {
        GiveUp(ec.message());
        return;
    }
    Open();
}

// Lines reach stderr only: the log itself is what failed.
void AppLog::GiveUp(const std::string& why) {
    if (failed_)
        return;
    failed_ = true;
    out_.close();
    std::cerr << "beautycare: warning: cannot write the log file " << file_.string() << ": " << why
              << "; playing on without it\n";
}

} // namespace app
