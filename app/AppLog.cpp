/*
 * Appends the run line and each line that reaches its platform log sink to one file, limited in
 * size. The constructor opens the file and writes the run line before it adds the sink, so that
 * line comes first. Write may go through RollOver, which calls Open again. A failure in one of
 * these ends in GiveUp, after which failed_ makes Write return at once.
 */
#include "app/AppLog.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "platform/base/Log.h"

namespace app {

namespace fs = std::filesystem;

AppLog::AppLog(const fs::path& file, bool verbose, const std::string& runLine) : file_(file) {
    platform::Log::SetStderrMinimum(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
    if (!Open())
        return;
    Write(runLine);
    sink_ = platform::Log::AddSink([this](const platform::LogLine& line) {
        const char* level = line.level == platform::LogLevel::Error     ? "E "
                            : line.level == platform::LogLevel::Warning ? "W "
                            : line.level == platform::LogLevel::Info    ? "I "
                                                                        : "D ";
        Write(level + line.text);
    });
}

AppLog::~AppLog() {
    // sink_ is still 0 when Open failed in the constructor. The sink captures this, so it must go
    // before the object does.
    if (sink_)
        platform::Log::RemoveSink(sink_);
    out_.flush();
    platform::Log::SetStderrMinimum(platform::LogLevel::Info);
}

bool AppLog::Open() {
    out_.open(file_, std::ios::app);
    if (!out_) {
        GiveUp(std::strerror(errno));
        return false;
    }
    std::error_code ec;
    size_ = fs::file_size(file_, ec);
    if (ec)
        size_ = 0;
    return true;
}

void AppLog::Write(const std::string& line) {
    if (failed_)
        return;
    // The 1 is the newline. With size_ at 1048570 a line of 5 characters just fits; one of 6 rolls
    // over. An empty file takes a line of any length.
    if (size_ > 0 && size_ + line.size() + 1 > kSizeCap)
        RollOver();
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
    out_.close();
    std::error_code ec;
    // On POSIX, rename replaces the previous older file and leaves the name free, so Open starts
    // an empty one.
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
