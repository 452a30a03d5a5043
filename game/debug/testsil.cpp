/*
 * Clears the stored preferences first, so the restarted level reads wiped counters.
 */
#include "game/debug/testsil.h"

#include "game/flow/KUVO_SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

void testsil::Reset() {
    platform::PlayerPrefs::DeleteAll();
    KUVO_SceneManager::_instance->LevelStart();
}
