#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"

namespace platform {

// The game-analytics SDK: its per-platform keys and flags, its start, progression and design events.
// Custom fields are a JSON object of name to value, passed on as they are.
class GameStats {
public:
    enum class Flag {
        UseBuildNumber,
        SubmitAverageFps,
        SubmitCriticalFps,
        SubmitErrors,
        InfoLogInBuild,
        InfoLogInEditor
    };
    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

    virtual ~GameStats() = default;

    // Index of the platform's entry in the key list, -1 when it has none.
    virtual int PlatformIndex(RuntimePlatform platform) const = 0;
    virtual void AddPlatform(RuntimePlatform platform) = 0;
    virtual void RemovePlatform(int index) = 0;
    virtual void SetGameKey(int index, const std::string& key) = 0;
    virtual void SetSecretKey(int index, const std::string& key) = 0;
    virtual void SetFlag(Flag flag, bool value) = 0;
    virtual bool GetFlag(Flag flag) const = 0;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression, std::optional<int> score,
                                     const nlohmann::json& fields) = 0;
    virtual void AddDesignEvent(const std::string& name, std::optional<double> value, const nlohmann::json& fields) = 0;
};

} // namespace platform
