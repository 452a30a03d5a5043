/*
 * Looks up the level manager afresh on each call, so E controllers hold no reference to it and
 * panel calls do nothing without it.
 */
#include "game/mechanics/e_series/ECoreLink.h"

#include "platform/base/Log.h"

platform::Ref<KUVO_SceneManager> ECoreLink::Manager(bool hata) {
    auto manager = KUVO_SceneManager::_instance;
    if (!manager && hata)
        platform::Log::Error("HATA");
    return manager;
}

bool ECoreLink::Complete(StageGuard& guard, int& stageIndex, bool hata) {
    // Called only for its log line; the guard receives the report either way.
    Manager(hata);
    return guard.Complete(stageIndex);
}

bool ECoreLink::Complete(StageGuard& guard, int& stageIndex, int stage, bool hata) {
    Manager(hata);
    return guard.Complete(stageIndex, stage);
}

void ECoreLink::CallRwToolPanel() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->CallRwToolPanel();
}

void ECoreLink::CloseRwToolPanel() {
    if (auto manager = KUVO_SceneManager::_instance)
        manager->CloseRwToolPanel();
}
