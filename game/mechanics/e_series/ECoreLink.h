#pragma once

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/shared/StageGuard.h"

// An E controller's link to the level manager: its stage handler (and tool handler) on the manager's events
// while it is active, and its stage ends reported once per stage. `hata`: the controller logs "HATA" when the
// level manager is missing; the others stay silent.
class ECoreLink {
public:
    // Call from OnEnable.
    template <class C> static void Hook(C* controller, void (C::*stageStart)(), void (C::*tool)(), bool hata) {
        auto manager = Manager(hata);
        if (!manager)
            return;
        manager->stageStart.Add(controller, stageStart);
        if (tool)
            manager->rwIndex.Add(controller, tool);
    }
    // A level without a tool choice.
    template <class C> static void Hook(C* controller, void (C::*stageStart)(), bool hata) {
        Hook<C>(controller, stageStart, nullptr, hata);
    }
    // Call from OnDisable.
    template <class C> static void Unhook(C* controller, void (C::*stageStart)(), void (C::*tool)(), bool hata) {
        auto manager = Manager(hata);
        if (!manager)
            return;
        manager->stageStart.Remove(controller, stageStart);
        if (tool)
            manager->rwIndex.Remove(controller, tool);
    }
    template <class C> static void Unhook(C* controller, void (C::*stageStart)(), bool hata) {
        Unhook<C>(controller, stageStart, nullptr, hata);
    }
    // StageIndex + 1 and StageCompleted, once per stage (see StageGuard); false when the report was ignored.
    static bool Complete(StageGuard& guard, int& stageIndex, bool hata);
    // As above, ignored unless `stage` is the running stage: a late repeat of an old stage's end changes nothing.
    static bool Complete(StageGuard& guard, int& stageIndex, int stage, bool hata);
    // The tool panel of a tool-choice stage, when the level manager exists.
    static void CallRwToolPanel();
    static void CloseRwToolPanel();

private:
    static platform::Ref<KUVO_SceneManager> Manager(bool hata);
};
