/*
 * Formats tagged log lines and prints them by level. Each message goes to the OnLog listeners
 * first, unformatted and whatever the level, so listeners also receive lines that are not printed.
 */
#include "framework/common/ZorvLog.h"

#include <ctime>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

ZorvLogLevel ZorvLog::_logLevel = ZorvLogLevel::ERROR;
platform::Event<const std::string&, const std::string&> ZorvLog::OnLog;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { ZorvLog::Reset(); }), true);
}

void ZorvLog::SetLogLevel() {
    // NONE has the highest number, so it passes the comparisons below and turns all lines on, not
    // off.
    _logLevel = ZorvLogLevel::NONE;
}

void ZorvLog::Log(const std::string& tag, const std::string& message) {
    if (OnLog)
        OnLog(tag, message);
    // Needs DEBUG or NONE: 2 > 1 prints, while the starting level ERROR, 0 > 1, does not.
    if (_logLevel > ZorvLogLevel::WARNING)
        platform::Log::Info(Format(tag, message));
}

void ZorvLog::LogW(const std::string& tag, const std::string& message) {
    if (OnLog)
        OnLog(tag, message);
    if (_logLevel > ZorvLogLevel::ERROR)
        platform::Log::Warning(Format(tag, message));
}

void ZorvLog::LogE(const std::string& tag, const std::string& message) {
    if (OnLog)
        OnLog(tag, message);
    platform::Log::Error(Format(tag, message));
}

std::string ZorvLog::Format(const std::string& tag, const std::string& message) {
    std::time_t t = std::chrono::system_clock::to_time_t(platform::Time::UtcNow());
    std::tm local{};
    // Fills a local buffer, unlike localtime, whose shared result another thread could overwrite.
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(stamp) + " - " + TAG + "/" + tag + ": " + message;
}

// Runs at engine shutdown; listeners left in the static event would otherwise be called in a
// following run.
void ZorvLog::Reset() {
    _logLevel = ZorvLogLevel::ERROR;
    OnLog.Clear();
}
