#pragma once

#include <string>

namespace KUVO {

// The game's stored integers behind named properties; each write goes to the store at once.
class PrefManager {
public:
    static inline const std::string _money = "MONEYPREF";
    static inline const std::string _gameLevel = "GAMELEVELPREF";
    static inline const std::string _sceneLevel = "SCENELEVELPREF";
    static inline const std::string _specialSceneLevel = "SPECIALSCENELEVELPREF";
    static inline const std::string _progressbarLevel = "PROGRESSBARLEVELPREF";
    static inline const std::string _attempnum = "ATTEMPNUM";
    static inline const std::string _giftIndex = "GIFTINDEX";
    static inline const std::string _lastopenedcharindex = "_LASTOPENEDCHARINDEX";
    static inline const std::string _haptic = "haptic_";

    static int money();
    static void money(int value);
    static int gameLevel();
    static void gameLevel(int value);
    static int sceneLevel();
    static void sceneLevel(int value);
    static int SpecialSceneLevel();
    static void SpecialSceneLevel(int value);
    static int progressbarLevel();
    static void progressbarLevel(int value);
    static int attempNum();
    static void attempNum(int value);
    static int giftIndex();
    static void giftIndex(int value);
    static int lastOpenedCharIndex();
    static void lastOpenedCharIndex(int value);
    static int HAPTIC();
    static void HAPTIC(int value);

    // The level number as text, with ".1" while a VIP level runs.
    static std::string GetCurrentLevelForAnalytics();
};

} // namespace KUVO
