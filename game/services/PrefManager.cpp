/*
 * Ties each game counter to one file-local StoredInt holding its key, default and range, so the
 * getters and setters are plain forwards and PrefManager keeps no copy of a value. CheckStored
 * goes through the same constants, then the upgrades, the analytics flag and the tool choices.
 */
#include "game/services/PrefManager.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/Analytics.h"
#include "game/services/ToolChoicePrefs.h"
#include "game/services/UpgradePrefs.h"

namespace KUVO {

namespace {

using platform::StoredInt;

// Each stored counter with its default and the range the game can play from.
const StoredInt kMoney{PrefManager::_money, 0, 0};
// The lower end of 1 makes a stored 0 or -3 read as level 1. The key strings are inline statics of
// the header included above, so they are initialised before these constants; a key defined in
// another source file would have no such guarantee.
const StoredInt kGameLevel{PrefManager::_gameLevel, 1, 1};
const StoredInt kSceneLevel{PrefManager::_sceneLevel, 0, 0};
const StoredInt kSpecialSceneLevel{PrefManager::_specialSceneLevel, 0, 0};
// No upper end is set, since the number of sections is known only to ProgressBar, which clamps the
// value itself.
const StoredInt kProgressbarLevel{PrefManager::_progressbarLevel, 0, 0};
const StoredInt kAttempNum{PrefManager::_attempnum, 0, 0};
const StoredInt kGiftIndex{PrefManager::_giftIndex, 0, 0};
const StoredInt kLastOpenedCharIndex{PrefManager::_lastopenedcharindex, 0, 0};
// Bounded at both ends: unset it reads as 1, and a stored 5 also reads as 1.
const StoredInt kHaptic{PrefManager::_haptic, 1, 0, 1};

} // namespace

// The first value that throws ends the pass, leaving the later ones unchecked. A new counter is
// covered only once it is added to this list.
void PrefManager::CheckStored() {
    for (const StoredInt* stored :
         {&kMoney, &kGameLevel, &kSceneLevel, &kSpecialSceneLevel, &kProgressbarLevel, &kAttempNum, &kGiftIndex,
          &kLastOpenedCharIndex, &kHaptic, &UpgradePrefs::Upgrade1Stored, &UpgradePrefs::Upgrade2Stored,
          &Analytics::GameFirstStart})
        stored->Check();
    ToolChoicePrefs::CheckStored();
}

int PrefManager::money() {
    return kMoney.Read();
}
void PrefManager::money(int value) {
    kMoney.Write(value);
}
int PrefManager::gameLevel() {
    return kGameLevel.Read();
}
void PrefManager::gameLevel(int value) {
    kGameLevel.Write(value);
}
int PrefManager::sceneLevel() {
    return kSceneLevel.Read();
}
void PrefManager::sceneLevel(int value) {
    kSceneLevel.Write(value);
}
int PrefManager::SpecialSceneLevel() {
    return kSpecialSceneLevel.Read();
}
void PrefManager::SpecialSceneLevel(int value) {
    kSpecialSceneLevel.Write(value);
}
int PrefManager::progressbarLevel() {
    return kProgressbarLevel.Read();
}
void PrefManager::progressbarLevel(int value) {
    kProgressbarLevel.Write(value);
}
int PrefManager::attempNum() {
    return kAttempNum.Read();
}
void PrefManager::attempNum(int value) {
    kAttempNum.Write(value);
}
int PrefManager::giftIndex() {
    return kGiftIndex.Read();
}
void PrefManager::giftIndex(int value) {
    kGiftIndex.Write(value);
}
int PrefManager::lastOpenedCharIndex() {
    return kLastOpenedCharIndex.Read();
}
void PrefManager::lastOpenedCharIndex(int value) {
    kLastOpenedCharIndex.Write(value);
}
int PrefManager::HAPTIC() {
    return kHaptic.Read();
}
void PrefManager::HAPTIC(int value) {
    kHaptic.Write(value);
}

// Level 7 gives "7", or "7.1" on a special level; with no scene manager the plain number is
// returned.
std::string PrefManager::GetCurrentLevelForAnalytics() {
    auto text = std::to_string(gameLevel());
    auto manager = KUVO_SceneManager::_instance;
    if (manager && manager->isOnSpecialLevel)
        text += ".1";
    return text;
}

} // namespace KUVO
