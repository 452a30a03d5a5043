#pragma once

#include <map>
#include <vector>

#include "platform/sdk/Answer.h"
#include "platform/sdk/GameStats.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// The game-analytics SDK on the simulated phone, driven by Sdk::Script().gameStats: it keeps its key list and
// flags, counts as started when the script says, and records every call.
class SimulatedGameStats : public GameStats {
public:
    struct Script {
        Answer initialize;
    };

    SimulatedGameStats();

    int PlatformIndex(RuntimePlatform platform) const override;
    void AddPlatform(RuntimePlatform platform) override;
    void RemovePlatform(int index) override;
    void SetGameKey(int index, const std::string& key) override;
    void SetSecretKey(int index, const std::string& key) override;
    void SetFlag(Flag flag, bool value) override;
    bool GetFlag(Flag flag) const override;

    void Initialize() override;
    bool IsInitialized() const override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression, std::optional<int> score,
                             const nlohmann::json& fields) override;
    void AddDesignEvent(const std::string& name, std::optional<double> value, const nlohmann::json& fields) override;

private:
    struct Keys {
        RuntimePlatform platform;
        std::string gameKey;
        std::string secretKey;
    };

    Keys* At(int index);

    Mailbox mail_;
    std::vector<Keys> platforms_;
    std::map<Flag, bool> flags_;
    bool initializing_ = false;
    bool initialized_ = false;
};

} // namespace platform
