#include "game/services/PrefManager.h"

#include <algorithm>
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

// Every stored counter with the lowest value the game can play from.
const std::vector<Counter>& Counters() {
    static const std::vector<Counter> counters{
        {PrefManager::_money, 0, 0},
        {PrefManager::_gameLevel, 1, 1},
        {PrefManager::_sceneLevel, 0, 0},
        {PrefManager::_specialSceneLevel, 0, 0},
        {PrefManager::_progressbarLevel, 0, 0},
        {PrefManager::_attempnum, 0, 0},
        {PrefManager::_giftIndex, 0, 0},
        {PrefManager::_lastopenedcharindex, 0, 0},
        {PrefManager::_haptic, 1, INT_MIN},
    };
    return counters;
}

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

int Counted(const std::string& key, int defaultValue, int lowest) {
    return std::max(lowest, Stored(key, defaultValue));
}

} // namespace

void PrefManager::CheckStored() {
    for (const auto& c : Counters()) {
        int value = Stored(c.key, c.defaultValue);
        if (value < c.lowest)
            platform::Log::Warning("stored value " + std::to_string(value) + " of " + c.key + " is below " +
                                   std::to_string(c.lowest) + "; it counts as " + std::to_string(c.lowest));
    }
}

int PrefManager::money() {
    return Counted(_money, 0, 0);
}
void PrefManager::money(int value) {
    PlayerPrefs::SetInt(_money, value);
}
int PrefManager::gameLevel() {
    return Counted(_gameLevel, 1, 1);
}
void PrefManager::gameLevel(int value) {
    PlayerPrefs::SetInt(_gameLevel, value);
}
int PrefManager::sceneLevel() {
    return Counted(_sceneLevel, 0, 0);
}
void PrefManager::sceneLevel(int value) {
    PlayerPrefs::SetInt(_sceneLevel, value);
}
int PrefManager::SpecialSceneLevel() {
    return Counted(_specialSceneLevel, 0, 0);
}
void PrefManager::SpecialSceneLevel(int value) {
    PlayerPrefs::SetInt(_specialSceneLevel, value);
}
int PrefManager::progressbarLevel() {
    return Counted(_progressbarLevel, 0, 0);
}
void PrefManager::progressbarLevel(int value) {
    PlayerPrefs::SetInt(_progressbarLevel, value);
}
int PrefManager::attempNum() {
    return Counted(_attempnum, 0, 0);
}
void PrefManager::attempNum(int value) {
    PlayerPrefs::SetInt(_attempnum, value);
}
int PrefManager::giftIndex() {
    return Counted(_giftIndex, 0, 0);
}
void PrefManager::giftIndex(int value) {
    PlayerPrefs::SetInt(_giftIndex, value);
}
int PrefManager::lastOpenedCharIndex() {
    return Counted(_lastopenedcharindex, 0, 0);
}
void PrefManager::lastOpenedCharIndex(int value) {
    PlayerPrefs::SetInt(_lastopenedcharindex, value);
}
int PrefManager::HAPTIC() {
    return Stored(_haptic, 1);
}
void PrefManager::HAPTIC(int value) {
    PlayerPrefs::SetInt(_haptic, value);
}

std::string PrefManager::GetCurrentLevelForAnalytics() {
    auto text = std::to_string(gameLevel());
    auto manager = KUVO_SceneManager::_instance;
    if (manager && manager->isOnSpecialLevel)
        text += ".1";
    return text;
}

} // namespace KUVO
