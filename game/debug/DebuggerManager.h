#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

// The game's own level-select panel: one button per level under `LevelsParent`, gold and a save wipe.
class DebuggerManager : public platform::Behaviour {
public:
    static platform::Ref<DebuggerManager> dm;

    platform::Ref<platform::Transform> LevelsParent;
    platform::Ref<platform::Image> settingIcon;
    platform::Ref<platform::GameObject> panel;

    void Awake() override;
    void Start() override;

    // Numbers the level buttons and binds each to LevelClicked with its place from 1.
    void InitializeDebug();
    void OpenClosePanel();
    void LevelClicked(int index);
    void OpenLevel();
    void GetGold();
    void ClearSaves();
};
