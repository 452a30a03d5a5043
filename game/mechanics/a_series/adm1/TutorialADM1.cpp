/*
 * Picks the hint for the running stage from SceneController_A's flags and leaves counting and
 * display to IdleHint. Update feeds in the finger state every frame, and SceneController_A also
 * opens and closes hints at stage changes.
 */
#include "game/mechanics/a_series/adm1/TutorialADM1.h"

#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

platform::Ref<TutorialADM1> TutorialADM1::tutorials;

namespace {
const bool resetRegistered = (platform::Engine::OnShutdown([] { TutorialADM1::tutorials = nullptr; }), true);
} // namespace

void TutorialADM1::Awake() {
    tutorials = this;
    // The order is fixed: OpenTutorial uses 0 to 4 as positions in this list.
    idle.hints = {strachTutorial, cleanTutorial, surmeTutorial, eritmeTutorial, dokmeTutorial};
}

void TutorialADM1::Update() {
    if (idle.Count(platform::Input::GetMouseButton(0)))
        OpenTutorial();
    if (SceneController_A::sceneController->isLevelFinTut)
        idle.Finish();
}

void TutorialADM1::OpenTutorial() {
    const auto& m = *SceneController_A::sceneController;
    // Stays -1 when no stage runs or the running one is already marked finished, and then nothing
    // is shown.
    int hint = -1;
    if (m.isStraching && !m.isStrachFin) {
        hint = 0;
        FillBarAMCH1::fillScr->CloseFillImage();
    } else if (m.isCleaning && !m.isCleanFin) {
        hint = 1;
    } else if (m.isSurme && !m.isSurmeFin) {
        hint = 2;
    } else if (m.isEritme && !m.isEritmeFin) {
        hint = 3;
    } else if (m.isDokme && !m.isDokumFin) {
        hint = 4;
    }
    if (hint >= 0)
        idle.Show(hint, m.StageIndex);
}

void TutorialADM1::CloseTutorial() {
    idle.Close();
}
