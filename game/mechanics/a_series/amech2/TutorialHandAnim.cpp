/*
 * Picks the hint that fits the running stage and leaves its timing to IdleHint. Update asks for it
 * again when the idle count runs out, and the controller asks at the end of each set-up.
 */
#include "game/mechanics/a_series/amech2/TutorialHandAnim.h"

#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using namespace platform;

Ref<TutorialHandAnim> TutorialHandAnim::tutorials;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { TutorialHandAnim::tutorials = nullptr; }), true);
} // namespace

void TutorialHandAnim::Awake() {
    tutorials = this;
    // The order matters: a hint's index here equals its stage number in OpenTutorial.
    idle.hints = {mixerKoymaTutorial, mixerMixTutorial, dokmeTutorial, pressTutorial};
}

void TutorialHandAnim::Update() {
    auto level = SceneControllerAMech2::sceneController;
    if (!level || !level->isGameStarted)
        return;
    if (idle.Count(Input::GetMouseButton(0)))
        OpenTutorial();
    if (level->isLevelFinTut)
        idle.Finish();
}

void TutorialHandAnim::OpenTutorial() {
    auto level = SceneControllerAMech2::sceneController;
    int stage = level->StageIndex;
    int hint = -1;
    // Flag and index must agree, which keeps hints away during set-up. With StageIndex at 2 and
    // isMixStage still up, no branch matches and hint stays -1.
    if (level->isMixStage && stage == 1)
        hint = 1;
    else if (level->isFillStage && stage == 2)
        hint = 2;
    else if (level->isPressStage && stage == 3)
        hint = 3;
    else if (!level->isFin && stage == 0)
        hint = 0;
    if (hint < 0)
        return;
    idle.Show(hint, stage);
    auto bar = FillBarMCH2A::fillScr;
    if (hint == 0) {
        bar->CloseFillImage();
    } else if (barStage_ != stage) {
        barStage_ = stage;
        bar->OpoenFillImage();
    }
}

void TutorialHandAnim::CloseTutorial() {
    idle.Close();
}
