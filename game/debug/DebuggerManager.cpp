/*
 * Lets a tester jump to a level from an in-game panel. Start binds the level buttons; a click
 * stores the level counters, and OpenLevel then has the scene manager start whatever those
 * counters name.
 */
#include "game/debug/DebuggerManager.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using KUVO::PrefManager;

platform::Ref<DebuggerManager> DebuggerManager::dm;

namespace {
// Drops the static handle at shutdown so it does not outlast the engine.
const bool resetRegistered = (platform::Engine::OnShutdown([] { DebuggerManager::dm = nullptr; }), true);

// The VIP counter that belongs with a level picked from the panel.
int SpecialCounterFor(int index, int current) {
    // Each entry is the last level that maps to its position: level 12 is above 10 but within 15,
    // giving counter 2. Levels above 35 keep the current counter.
    const int lastLevel[] = {5, 10, 15, 20, 25, 29, 35};
    for (int counter = 0; counter < 7; ++counter)
        if (index <= lastLevel[counter])
            return counter;
    return current;
}
} // namespace

void DebuggerManager::Awake() {
    dm = this;
}

void DebuggerManager::Start() {
    InitializeDebug();
}

void DebuggerManager::InitializeDebug() {
    if (!LevelsParent)
        return;
    for (int i = 0; i < LevelsParent->childCount(); ++i) {
        auto* child = LevelsParent->GetChild(i);
        if (child->childCount() > 0)
            if (auto label = child->GetChild(0)->gameObject()->GetComponent<platform::Text>())
                label->text = std::to_string(i + 1);
        auto button = child->gameObject()->GetComponent<platform::Button>();
        if (!button)
            continue;
        // The click may come after either object is gone, so handles are captured and tested.
        platform::Ref<DebuggerManager> self(this);
        platform::Ref<platform::Transform> place(child);
        button->onClick.Add([self, place] {
            if (self && place)
                self->LevelClicked(place->GetSiblingIndex() + 1);
        });
    }
}

void DebuggerManager::OpenClosePanel() {
    if (panel)
        panel->SetActive(!panel->activeSelf());
}

void DebuggerManager::LevelClicked(int index) {
    // A level picked from the panel is a normal one.
    KUVO_SceneManager::_instance->isOnSpecialLevel = false;
    PrefManager::gameLevel(index);
    // Game levels count from 1 and scene levels from 0, so level 8 stores 7.
    PrefManager::sceneLevel(index - 1);
    PrefManager::SpecialSceneLevel(SpecialCounterFor(index, PrefManager::SpecialSceneLevel()));
    OpenLevel();
}

// The counters must be stored before this, because LevelStart reads them.
void DebuggerManager::OpenLevel() {
    auto manager = KUVO_SceneManager::_instance;
    manager->CloseRwToolPanel();
    manager->LevelStart();
    if (panel)
        panel->SetActive(false);
}

void DebuggerManager::GetGold() {
    PrefManager::money(KUVO::SaturatingAdd(PrefManager::money(), 500));
}

void DebuggerManager::ClearSaves() {
    platform::PlayerPrefs::DeleteAll();
}
