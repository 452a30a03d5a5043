#include "app/AppLog.h"

#include "platform/base/Log.h"

namespace app {

AppLog::AppLog(const std::filesystem::path& file, bool verbose) : out_(file, std::ios::app) {
    platform::Log::SetStderrMinimum(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);
    if (out_)
        sink_ = platform::Log::AddSink([this](const platform::LogLine& line) {
            const char* level = line.level == platform::LogLevel::Error     ? "E "
                                : line.level == platform::LogLevel::Warning ? "W "
                                : line.level == platform::LogLevel::Info    ? "I "
                                                                            : "D ";
            out_ << level << line.text << '\n';
        });
}

AppLog::~AppLog() {
    if (sink_)
        platform::Log::RemoveSink(sink_);
    out_.flush();
    platform::Log::SetStderrMinimum(platform::LogLevel::Info);
}

} // namespace app
