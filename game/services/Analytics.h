#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/prefs/StoredInt.h"

namespace KUVO {

// The game's report facade: stage starts and ends become the framework's level reports.
class Analytics : public platform::Behaviour {
public:
    static inline const std::string GameFirstStartKey = "GameFirstStart";
    // 1 while the app runs, back to 0 when it quits.
    static inline const platform::StoredInt GameFirstStart{GameFirstStartKey, 0, 0, 1};
    static platform::Ref<Analytics> instance;

    void Awake() override;
    void OnApplicationQuit() override;

    static void StageStart(const std::string& _level, int stageIndex);
    static void StageComplete(const std::string& _level, int stageIndex, bool isLevelEnd);
    static void LevelStart(const std::string& _level);
    static void LevelWin(const std::string& _level);
    static void LevelSkipped(const std::string& _level);
    static void LevelRestart(const std::string& _level);
    static void LevelFail(const std::string& _level);
    static std::string getLevelStatus();
    static void GAMESTART_();

private:
    // Title (blanks to "_", lower case), level number and stage number joined by "_".
    static std::string LevelId(int stageIndex);
};

} // namespace KUVO
