/*
 * Turns each crash reporter call into a journal entry and keeps no state of its own. Exceptions
 * are recorded by readable type name and message.
 */
#include "platform/sdk/SimulatedCrashReporter.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/base/Journal.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.crashReporter";

// The typeid of a reference to a polymorphic class gives the dynamic type, so a std::runtime_error
// passed as std::exception is still named as such.
std::string TypeName(const std::exception& error) {
    int status = 0;
    const char* raw = typeid(error).name();
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails. The text is copied before the malloc'd
    // buffer is freed; freeing null is harmless.
    std::string name = status == 0 && readable ? readable : raw;
    std::free(readable);
    return name;
}

} // namespace

void SimulatedCrashReporter::SetCollectionEnabled(bool enabled) {
    Journal::Record(kSource, "SetCollectionEnabled", {{"enabled", enabled}});
}

void SimulatedCrashReporter::SetUserId(const std::string& id) {
    Journal::Record(kSource, "SetUserId", {{"id", id}});
}

void SimulatedCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    Journal::Record(kSource, "SetCustomKey", {{"key", key}, {"value", value}});
}

void SimulatedCrashReporter::LogException(const std::exception& error) {
    Journal::Record(kSource, "LogException", {{"type", TypeName(error)}, {"message", error.what()}});
}

void SimulatedCrashReporter::Log(const std::string& message) {
    Journal::Record(kSource, "Log", {{"message", message}});
}

} // namespace platform
