/*
 * Routes clip events to the controller whose running stage owns this object. The flags choose the
 * controller, StageClip confirms the ownership and the stage index picks the handler, so one
 * component serves several clips.
 */
#include "game/mechanics/ea_gg_series/gg/AnimEventControl_GG.h"

#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"
#include "platform/anim/Animator.h"

using namespace platform;

AnimEventControl_GG::AnimEventControl_GG() {
    AddAnimationEventHandler("animend", [this] { animend(); });
    AddAnimationEventHandler("controlstop", [this] { controlstop(); });
}

void AnimEventControl_GG::OnEnable() {
    if (auto animator = GetComponent<Animator>())
        animator->speed = 0;
}

void AnimEventControl_GG::animend() {
    auto gg = GlobalMechanicManager_GG::_instance;
    // Worked out once, before a handler runs, so a stage change made by the melt handler cannot
    // alter the kart test below.
    bool ggStage = gg && gg->StageClip() == gameObject();
    if (lipstickmelting && ggStage) {
        switch (gg->LipsmeltstageIndex) {
        case 0:
            gg->CutAnimEnd();
            break;
        case 1:
            gg->MeltAnimEnd();
            break;
        case 2:
            gg->LiquidAnimEnd();
            break;
        case 3:
            gg->JelatinAnimEnd();
            break;
        default:
            break;
        }
    }
    if (kart && ggStage)
        gg->KremSivamaEnd();
    auto mix = LipStickMixManager::lipsmix;
    if (lipstickmix && mix && mix->StageClip() == gameObject()) {
        if (mix->stageIndex == 0)
            mix->LipsMixErimeAnimEnd();
        else if (mix->stageIndex == 1)
            mix->LipsMixKapAnimEnd();
    }
}

void AnimEventControl_GG::controlstop() {
    auto gg = GlobalMechanicManager_GG::_instance;
    if (!gg || gg->StageClip() != gameObject())
        return;
    // Of the melt stages only the cut, index 0, has a control flag to clear here; the event does
    // nothing in the others.
    if (lipstickmelting && gg->LipsmeltstageIndex == 0)
        gg->controlcutanim = false;
    if (kart)
        gg->cancontrolkartsiva = false;
}
