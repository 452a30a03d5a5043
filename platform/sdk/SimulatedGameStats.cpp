/*
 * Keeps an editable list of platforms with their keys, a set of flags and a scripted
 * initialization, and journals the calls made on them. Callers add a platform, look up its index
 * and then set keys by that index. Initialize posts one mailbox answer whose success callback sets
 * initialized_. Events are journalled without checking that state.
 */
#include "platform/sdk/SimulatedGameStats.h"

#include <stdexcept>

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.gameStats";

std::string PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "iOS";
    case RuntimePlatform::LinuxPlayer:
        break;
    }
    return "Linux";
}

// Indexed by the enum's numeric value, so the order must follow the enum: value 2 gives
// "submitCriticalFps".
std::string FlagName(GameStats::Flag flag) {
    static const char* const names[] = {"useBuildNumber", "submitAverageFps", "submitCriticalFps",
                                        "submitErrors",   "infoLogInBuild",   "infoLogInEditor"};
    return names[static_cast<int>(flag)];
}

std::string StatusName(GameStats::ProgressionStatus status) {
    static const char* const names[] = {"Undefined", "Start", "Complete", "Fail"};
    return names[static_cast<int>(status)];
}

} // namespace

SimulatedGameStats::SimulatedGameStats() : mail_(kSource) {}

// Throws std::out_of_range for a bad index, including the -1 that PlatformIndex returns for an
// unknown platform. The pointer leads into platforms_, so use it at once and do not keep it across
// an add or a remove.
SimulatedGameStats::Keys* SimulatedGameStats::At(int index) {
    if (index < 0 || index >= static_cast<int>(platforms_.size()))
        throw std::out_of_range("game-stats platform index " + std::to_string(index) + " is out of range");
    return &platforms_[static_cast<std::size_t>(index)];
}

int SimulatedGameStats::PlatformIndex(RuntimePlatform platform) const {
    Journal::Record(kSource, "PlatformIndex", {{"platform", PlatformName(platform)}});
    // The first match wins: if a platform was added twice, the later entry is reachable only by
    // its own index.
    for (std::size_t i = 0; i < platforms_.size(); ++i)
        if (platforms_[i].platform == platform)
            return static_cast<int>(i);
    return -1;
}

void SimulatedGameStats::AddPlatform(RuntimePlatform platform) {
    Journal::Record(kSource, "AddPlatform", {{"platform", PlatformName(platform)}});
    // New entries go to the end with empty keys, so existing indexes stay valid.
    platforms_.push_back({platform, "", ""});
}

void SimulatedGameStats::RemovePlatform(int index) {
    Journal::Record(kSource, "RemovePlatform", {{"index", index}});
    // Called only for its range check, because erasing at a bad position is undefined behaviour.
    // The journal entry is already written when it throws.
    At(index);
    // Later entries move down by one: after removing index 0 of three, the former 1 and 2 are 0
    // and 1, so indexes looked up earlier must be fetched again.
    platforms_.erase(platforms_.begin() + index);
}

void SimulatedGameStats::SetGameKey(int index, const std::string& key) {
    Journal::Record(kSource, "SetGameKey", {{"index", index}, {"key", key}});
    At(index)->gameKey = key;
}

void SimulatedGameStats::SetSecretKey(int index, const std::string& key) {
    Journal::Record(kSource, "SetSecretKey", {{"index", index}, {"key", key}});
    At(index)->secretKey = key;
}

void SimulatedGameStats::SetFlag(Flag flag, bool value) {
    Journal::Record(kSource, "SetFlag", {{"flag", FlagName(flag)}, {"value", value}});
    flags_[flag] = value;
}

bool SimulatedGameStats::GetFlag(Flag flag) const {
    Journal::Record(kSource, "GetFlag", {{"flag", FlagName(flag)}});
    auto it = flags_.find(flag);
    // A flag that was never set reads as false, and the lookup adds no entry.
    return it != flags_.end() && it->second;
}

void SimulatedGameStats::Initialize() {
    Journal::Record(kSource, "Initialize");
    // Later calls are journalled but post no further answer.
    if (initializing_)
        return;
    initializing_ = true;
    mail_.Reply(Sdk::Script().gameStats.initialize, "Initialize", [this] { initialized_ = true; });
}

bool SimulatedGameStats::IsInitialized() const {
    Journal::Record(kSource, "IsInitialized");
    return initialized_;
}

void SimulatedGameStats::AddProgressionEvent(ProgressionStatus status, const std::string& progression,
                                             std::optional<int> score, const nlohmann::json& fields) {
    nlohmann::json data = {{"status", StatusName(status)}, {"progression", progression}, {"fields", fields}};
    // The field is left out when there is no score, which keeps a missing score distinct from a
    // score of 0.
    if (score)
        data["score"] = *score;
    Journal::Record(kSource, "AddProgressionEvent", std::move(data));
}

void SimulatedGameStats::AddDesignEvent(const std::string& name, std::optional<double> value,
                                        const nlohmann::json& fields) {
    nlohmann::json data = {{"name", name}, {"fields", fields}};
    // As with the score, a value of 0 is recorded and only an absent one is omitted.
    if (value)
        data["value"] = *value;
    Journal::Record(kSource, "AddDesignEvent", std::move(data));
}

} // namespace platform
