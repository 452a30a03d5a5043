#pragma once

#include <string>

#include "platform/prefs/StoredInt.h"

namespace KUVO {

using platform::StoredValueError;

// The game's stored integers behind named properties; each write goes to the store at once. A counter outside
// its playable range (level from 1, money from 0) reads as the nearest end; one that is not a whole number
// throws StoredValueError and is left as it is.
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

    // Checks every value the game keeps (counters, upgrades, tool choices, flags) before play: throws
    // StoredValueError for the first that is not a whole number; warns once for each outside its range.
    static void CheckStored();

    // The level number as text, with ".1" while a VIP level runs.
    static std::string GetCurrentLevelForAnalytics();
};

} // namespace KUVO
