#include "game/services/PrefManager.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace KUVO {

using platform::PlayerPrefs;

int PrefManager::money() {
    return PlayerPrefs::GetInt(_money, 0);
}
void PrefManager::money(int value) {
    PlayerPrefs::SetInt(_money, value);
}
int PrefManager::gameLevel() {
    return PlayerPrefs::GetInt(_gameLevel, 1);
}
void PrefManager::gameLevel(int value) {
    PlayerPrefs::SetInt(_gameLevel, value);
}
int PrefManager::sceneLevel() {
    return PlayerPrefs::GetInt(_sceneLevel, 0);
}
void PrefManager::sceneLevel(int value) {
    PlayerPrefs::SetInt(_sceneLevel, value);
}
int PrefManager::SpecialSceneLevel() {
    return PlayerPrefs::GetInt(_specialSceneLevel, 0);
}
void PrefManager::SpecialSceneLevel(int value) {
    PlayerPrefs::SetInt(_specialSceneLevel, value);
}
int PrefManager::progressbarLevel() {
    return PlayerPrefs::GetInt(_progressbarLevel, 0);
}
void PrefManager::progressbarLevel(int value) {
    PlayerPrefs::SetInt(_progressbarLevel, value);
}
int PrefManager::attempNum() {
    return PlayerPrefs::GetInt(_attempnum, 0);
}
void PrefManager::attempNum(int value) {
    PlayerPrefs::SetInt(_attempnum, value);
}
int PrefManager::giftIndex() {
    return PlayerPrefs::GetInt(_giftIndex, 0);
}
void PrefManager::giftIndex(int value) {
    PlayerPrefs::SetInt(_giftIndex, value);
}
int PrefManager::lastOpenedCharIndex() {
    return PlayerPrefs::GetInt(_lastopenedcharindex, 0);
}
void PrefManager::lastOpenedCharIndex(int value) {
    PlayerPrefs::SetInt(_lastopenedcharindex, value);
}
int PrefManager::HAPTIC() {
    return PlayerPrefs::GetInt(_haptic, 1);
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
