/*
 * Moves values through three maps: Fetch fills fetched_, Activate moves that into active_ and
 * writes it to the file, and reads look in active_ before defaults_. Fetched values stay invisible
 * to readers until they are activated. Defaults and unactivated values live in memory only and are
 * lost when the run ends.
 */
#include "platform/sdk/SimulatedRemoteConfig.h"

#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/sdk/DataFile.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkError.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.remoteConfig";

const SimulatedRemoteConfig::Script& S() {
    return Sdk::Script().remoteConfig;
}

// The handler holds a copy of the source, so failure ends the same task that the success handler
// would have completed, with an SdkError as its exception.
template <class T> std::function<void(int, const std::string&)> FailWith(CompletionSource<T> source) {
    return [source](int code, const std::string& message) mutable {
        source.TrySetException(std::make_exception_ptr(SdkError(code, message)));
    };
}

} // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig() : mail_(kSource) {
    auto document = DataFile::Read(kFileName);
    if (!document || !document->is_object() || !document->contains("active"))
        return;
    // Entries that are not strings are skipped one by one, so the others still load.
    for (const auto& [key, value] : (*document)["active"].items())
        if (value.is_string())
            active_[key] = value.get<std::string>();
}

Task<> SimulatedRemoteConfig::SetDefaults(const Values& defaults) {
    Journal::Record(kSource, "SetDefaults", {{"defaults", defaults}});
    // The defaults apply to reads at once, before the returned task completes.
    defaults_ = defaults;
    CompletionSource<> source;
    mail_.Send(0, "SetDefaults", [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

// The cache expiration is only journalled; it does not decide whether values are fetched.
Task<> SimulatedRemoteConfig::Fetch(double cacheExpirationSeconds) {
    Journal::Record(kSource, "Fetch", {{"cacheExpiration", cacheExpirationSeconds}});
    CompletionSource<> source;
    if (Application::internetReachability == NetworkReachability::NotReachable)
        return source.GetTask();
    mail_.Reply(
        S().fetch, "Fetch",
        [this, source]() mutable {
            fetched_ = S().values;
            source.TrySetResult();
        },
        FailWith(source));
    return source.GetTask();
}

Task<bool> SimulatedRemoteConfig::Activate() {
    Journal::Record(kSource, "Activate");
    CompletionSource<bool> source;
    mail_.Reply(
        S().activate, "Activate",
        [this, source]() mutable {
            if (!fetched_) {
                source.TrySetResult(false);
                return;
            }
            active_ = std::move(*fetched_);
            // A moved-from optional still holds a value, so without the reset a second Activate
            // would take the emptied map as a new fetch. With it, that call answers false and
            // active_ stays.
            fetched_.reset();
            DataFile::Write(kFileName, {{"active", active_}});
            source.TrySetResult(true);
        },
        FailWith(source));
    return source.GetTask();
}

// An active value hides the default even when it is empty. An unknown key also gives an empty
// string, so the two cases look alike to the caller.
std::string SimulatedRemoteConfig::GetValue(const std::string& key) const {
    Journal::Record(kSource, "GetValue", {{"key", key}});
    if (auto it = active_.find(key); it != active_.end())
        return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end())
        return it->second;
    return "";
}

RemoteConfig::Values SimulatedRemoteConfig::AllValues() const {
    Journal::Record(kSource, "AllValues");
    // Starts from the defaults and overwrites: defaults a=1, b=2 with active b=3 give a=1, b=3.
    Values all = defaults_;
    for (const auto& [key, value] : active_)
        all[key] = value;
    return all;
}

} // namespace platform
