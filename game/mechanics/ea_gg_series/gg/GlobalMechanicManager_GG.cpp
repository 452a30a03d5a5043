/*
 * Holds the part of the GG controller common to its level types: scene event hookup, stage
 * dispatch, tool choice, hints and stage endings. Stage start and Update branch on _mymachanics
 * into the type's own methods. Each type has its own stage counter, reached through StageOfType,
 * and endings pass through EndStage, which compares the stage that ended with that counter.
 */
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/EaPose.h"
#include "game/mechanics/ea_gg_series/gg/jelatinStartAnim.h"
#include "game/mechanics/shared/ChosenTool.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/QualitySettings.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

Ref<GlobalMechanicManager_GG> GlobalMechanicManager_GG::_instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { GlobalMechanicManager_GG::_instance = nullptr; }), true);
constexpr int MeltStages = 4;
} // namespace

void GlobalMechanicManager_GG::Awake() {
    _instance = this;
    Ref<GlobalMechanicManager_GG> self(this);
    // The hint each stage shows, by type and stage.
    auto hints = [](TutorialManagerLipstick* manager, std::function<int()> entry) {
        if (manager)
            manager->currentTutorial = std::move(entry);
    };
    // Maps the melt stage to a hint entry: stages 0 and 2 share entry 0, stage 1 uses 1 and stage
    // 3 uses 2. A destroyed controller or a stage outside 0 to 3 gives -1, no entry.
    hints(tutorials.Get(), [self] {
        static constexpr int entries[MeltStages] = {0, 1, 0, 2};
        int stage = self ? self->LipsmeltstageIndex : MeltStages;
        return stage >= 0 && stage < MeltStages ? entries[stage] : -1;
    });
    hints(tutorialManagerGarbage.Get(), [] { return 0; });
    hints(karttutorials.Get(), [self] { return self ? self->kartStageIndex : -1; });
}

void GlobalMechanicManager_GG::OnEnable() {
    auto manager = KUVO_SceneManager::_instance;
    manager->rwIndex.Add(this, &GlobalMechanicManager_GG::ChangeMyTool);
    manager->stageStart.Add(this, &GlobalMechanicManager_GG::StageStart);
    if (_mymachanics == MyMechanics::lipsticksmelt) {
        QualitySettings::shadowDistance = 1.4f;
        // This is the shared material, so any other renderer using it takes on the texture and
        // colour too.
        auto material = brokenJelatinObject->GetComponent<Renderer>()->sharedMaterial();
        material->SetMainTexture(yirtiktexture);
        material->SetColor(withtexturecolor);
    } else {
        QualitySettings::shadowDistance = 7.5f;
    }
}

void GlobalMechanicManager_GG::OnDisable() {
    // At teardown the scene manager may already be gone, and then there is nothing to unsubscribe
    // from.
    if (auto manager = KUVO_SceneManager::_instance) {
        manager->stageStart.Remove(this, &GlobalMechanicManager_GG::StageStart);
        manager->rwIndex.Remove(this, &GlobalMechanicManager_GG::ChangeMyTool);
    }
}

void GlobalMechanicManager_GG::StageStart() {
    switch (_mymachanics) {
    case MyMechanics::lipsticksmelt:
        LipsMeltStageStart();
        break;
    case MyMechanics::garbage:
        GarbageStageStart();
        break;
    case MyMechanics::kart:
        KartStart();
        break;
    }
}

// Swaps tools by renderer only, so the tool objects stay active and whatever runs on them carries
// on. With no valid choice the present tool stays visible.
void GlobalMechanicManager_GG::ChangeMyTool() {
    auto chosen = ChosenTool(static_cast<int>(tools.size()));
    if (!chosen)
        return;
    for (auto& tool : tools)
        tool->GetComponent<Renderer>()->SetEnabled(false);
    tools[static_cast<std::size_t>(*chosen)]->GetComponent<Renderer>()->SetEnabled(true);
}

// Gives back the counter field itself, not a copy, so EndStage works on the live value. Lipstick
// melt is the default case.
int& GlobalMechanicManager_GG::StageOfType() {
    switch (_mymachanics) {
    case MyMechanics::garbage:
        return garbageStageIndex;
    case MyMechanics::kart:
        return kartStageIndex;
    default:
        return LipsmeltstageIndex;
    }
}

// Names the running stage itself, so the comparison in EndStage always passes here. Delayed
// callers should use EndStage with a fixed number instead.
void GlobalMechanicManager_GG::StageComplete() {
    EndStage(StageOfType());
}

// Ignores an ending that comes too late: EndStage(0) does nothing once the counter is 1. For the
// running stage it stops the type's hints and the touch first and tells the guard last, so input
// is already off when the stage is reported.
void GlobalMechanicManager_GG::EndStage(int stage) {
    int& index = StageOfType();
    if (stage != index)
        return;
    auto stop = [](const Ref<TutorialManagerLipstick>& hints) {
        if (hints)
            hints->StopTutorials();
    };
    stop(_mymachanics == MyMechanics::kart      ? karttutorials
         : _mymachanics == MyMechanics::garbage ? tutorialManagerGarbage
                                                : tutorials);
    if (touchController) {
        touchController->SetEnabled(false);
        // Switched off on an inactive object it gets no OnDisable: the touch is cleared here too.
        touchController->clicked = false;
        touchController->dragging = false;
    }
    guard_.Complete(index, stage);
}

// Null means that the running stage accepts no clip event: garbage sorting, the card's stamp
// stage, an index past the last melt stage, or a clip that is not assigned.
GameObject* GlobalMechanicManager_GG::StageClip() const {
    auto of = [](const Ref<Animator>& clip) { return clip ? clip->gameObject() : nullptr; };
    switch (_mymachanics) {
    case MyMechanics::kart:
        return kartStageIndex == 0 ? of(kremsivamaanim) : nullptr;
    case MyMechanics::garbage:
        return nullptr;
    default:
        break;
    }
    switch (LipsmeltstageIndex) {
    case 0:
        return of(cutAnim);
    case 1:
        return of(meltanim);
    case 2:
        return of(liquidfillAnim);
    case 3:
        return of(JelatinAnim);
    default:
        return nullptr;
    }
}

// Moves the camera to the pose held by the child at that index, in local space, so camera and
// poses need matching parents for the view to line up.
void GlobalMechanicManager_GG::CamStep(const Ref<Camera>& camera, const Ref<Transform>& poses, int pose,
                                       float duration) {
    EaPose::Local(camera->transform(), *poses->GetChild(pose), duration);
}

void GlobalMechanicManager_GG::Update() {
    if (Input::GetKeyDown(KeyCode::Space))
        StageStart();
    if (_mymachanics == MyMechanics::kart)
        KartFrame();
    if (_mymachanics == MyMechanics::garbage)
        GarbageFrame();
    if (_mymachanics == MyMechanics::lipsticksmelt)
        MeltFrame();
}
