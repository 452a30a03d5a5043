/*
 * The sand clip doubles as the gauge of the pour: a hold in the fill stage gives it its authored
 * speed, release sets the speed to zero, and its normalised time goes to the shared fill bar on
 * each frame of that stage.
 */
#include "game/mechanics/a_series/amech2/KumAnim.h"

#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

void KumAnim::Update() {
    auto level = SceneControllerAMech2::sceneController;
    auto player = GetComponent<Animation>();
    auto& clip = FingerClip::State(*player);
    // A hold in any other stage leaves the stream alone.
    if (!level || !level->isFillStage) {
        clip.speed = 0;
        return;
    }
    if (Input::GetMouseButton(0)) {
        auto renderer = GetComponent<Renderer>();
        // The renderer's enabled state marks a started stream, so Play is not repeated on later
        // holds, which resume the clip through its speed.
        if (!renderer->enabled()) {
            renderer->SetEnabled(true);
            player->Play();
        }
        clip.speed = speed;
    } else {
        clip.speed = 0;
    }
    // Before any pouring the bar shows empty.
    double t = clip.normalizedTime();
    FillBarMCH2A::fillScr->FillImage(static_cast<float>(t > 0 ? t : 0));
}
