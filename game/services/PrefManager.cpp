/*
 * Reads and writes the game's stored numbers. A getter passes its Counter to Counted, which takes
 * the stored value or the default and lifts it to the lowest allowed one; a setter writes what it
 * is given, unchecked. Limits thus hold on reading, and a too low value stays in the store. A
 * value stored with another type makes the getter of that key throw StoredValueError; CheckStored
 * goes through the counters in one pass, so such a value can be found early.
 */
#include "game/services/PrefManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <variant>

#include "game/flow/KUVO_SceneManager.h"
#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/prefs/PlayerPrefs.h"

namespace KUVO {

using platform::PlayerPrefs;

namespace {

struct Counter {
    const std::string& key;
    int defaultValue;
    int lowest;
};

// Each stored counter with its default and the lowest value the game can play from.
constexpr Counter kMoney{PrefManager::_money, 0, 0};
// Level numbers start at 1, so both the default and the floor are 1.
constexpr Counter kGameLevel{PrefManager::_gameLevel, 1, 1};
constexpr Counter kSceneLevel{PrefManager::_sceneLevel, 0, 0};
constexpr Counter kSpecialSceneLevel{PrefManager::_specialSceneLevel, 0, 0};
constexpr Counter kProgressbarLevel{PrefManager::_progressbarLevel, 0, 0};
constexpr Counter kAttempNum{PrefManager::_attempnum, 0, 0};
constexpr Counter kGiftIndex{PrefManager::_giftIndex, 0, 0};
constexpr Counter kLastOpenedCharIndex{PrefManager::_lastopenedcharindex, 0, 0};
// INT_MIN switches the floor off: any stored number is returned as it is, and HapticMngr takes
// nonzero as on.
constexpr Counter kHaptic{PrefManager::_haptic, 1, INT_MIN};

constexpr std::array kCounters{
    kMoney,     kGameLevel,           kSceneLevel, kSpecialSceneLevel, kProgressbarLevel, kAttempNum,
    kGiftIndex, kLastOpenedCharIndex, kHaptic};

// Handles the types left once Stored has ruled out int: a float, else a string in quotes.
std::string Shown(const platform::PrefValue& value) {
    if (const float* real = std::get_if<float>(&value))
        return platform::FormatFloat(*real);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The stored whole number, the default when absent; anything else is never read as a number.
int Stored(const std::string& key, int defaultValue) {
    auto value = PlayerPrefs::GetValue(key);
    if (!value)
        return defaultValue;
    if (const int* number = std::get_if<int>(&*value))
        return *number;
    throw StoredValueError("stored value " + Shown(*value) + " of " + key + " is not a whole number");
}

int Counted(const Counter& c) {
    // A stored money of -50 reads as 0 and a stored gameLevel of 0 as 1; the default passes the
    // same floor.
    return std::max(c.lowest, Stored(c.key, c.defaultValue));
}

} // namespace

void PrefManager::CheckStored() {
    for (const auto& c : kCounters) {
        // Uses Stored, not Counted, to see the value before it is lifted. It only warns about a
        // low one and does not rewrite it, but throws at the first of a wrong type.
        int value = Stored(c.key, c.defaultValue);
        if (value < c.lowest)
            platform::Log::Warning("stored value " + std::to_string(value) + " of " + c.key + " is below " +
                                   std::to_string(c.lowest) + "; it counts as " + std::to_string(c.lowest));
    }
}

int PrefManager::money() {
    return Counted(kMoney);
}
void PrefManager::money(int value) {
    PlayerPrefs::SetInt(_money, value);
}
int PrefManager::gameLevel() {
    return Counted(kGameLevel);
}
void PrefManager::gameLevel(int value) {
    PlayerPrefs::SetInt(_gameLevel, value);
}
int PrefManager::sceneLevel() {
    return Counted(kSceneLevel);
}
void PrefManager::sceneLevel(int value) {
    PlayerPrefs::SetInt(_sceneLevel, value);
}
int PrefManager::SpecialSceneLevel() {
    return Counted(kSpecialSceneLevel);
}
void PrefManager::SpecialSceneLevel(int value) {
    PlayerPrefs::SetInt(_specialSceneLevel, value);
}
int PrefManager::progressbarLevel() {
    return Counted(kProgressbarLevel);
}
void PrefManager::progressbarLevel(int value) {
    PlayerPrefs::SetInt(_progressbarLevel, value);
}
int PrefManager::attempNum() {
    return Counted(kAttempNum);
}
void PrefManager::attempNum(int value) {
    PlayerPrefs::SetInt(_attempnum, value);
}
int PrefManager::giftIndex() {
    return Counted(kGiftIndex);
}
void PrefManager::giftIndex(int value) {
    PlayerPrefs::SetInt(_giftIndex, value);
}
int PrefManager::lastOpenedCharIndex() {
    return Counted(kLastOpenedCharIndex);
}
void PrefManager::lastOpenedCharIndex(int value) {
    PlayerPrefs::SetInt(_lastopenedcharindex, value);
}
int PrefManager::HAPTIC() {
    return Counted(kHaptic);
}
void PrefManager::HAPTIC(int value) {
    PlayerPrefs::SetInt(_haptic, value);
}

std::string PrefManager::GetCurrentLevelForAnalytics() {
    auto text = std::to_string(gameLevel());
    auto manager = KUVO_SceneManager::_instance;
    // On a special level, game level 7 is reported as "7.1".
    if (manager && manager->isOnSpecialLevel)
        text += ".1";
    return text;
}

} // namespace KUVO
