/*
 * Reads the clock, shown numbers and current level for the meta players.
 */
#include "autoplay/MetaScreen.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/base/Time.h"
#include "platform/data/Numbers.h"

namespace autoplay {

double MetaScreen::Now() {
    return platform::Time::unscaledTime;
}

int MetaScreen::Number(const platform::Ref<platform::Text>& text) {
    return text ? platform::ParseInt32(text->text).value_or(0) : 0;
}

long MetaScreen::LevelOnScreen() {
    auto manager = KUVO_SceneManager::_instance;
    // MetaPlayer compares this id to tell the same screen over another level as a new visit.
    return manager && manager->loadedScenePrefab ? manager->loadedScenePrefab->GetInstanceID() : 0;
}

} // namespace autoplay
