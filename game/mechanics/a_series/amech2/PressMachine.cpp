/*
 * Drives the press head through three phases chosen by flags: down while held, shaking at the
 * bottom while held, then up without any touch. Reaching the bottom starts a 1 s timer that raises
 * canGoBack, which hands the head from Press to GoBack. The bar follows the travel on the way down
 * and is then filled toward 1 during the shake.
 */
#include "game/mechanics/a_series/amech2/PressMachine.h"

#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FillBarMCH2A.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"

using namespace platform;

void PressMachine::Update() {
    auto level = SceneControllerAMech2::sceneController;
    if (!level || !level->isPressStage)
        return;
    if (Input::GetMouseButton(0))
        Press();
    if (canGoBack && !isBack)
        GoBack();
}

void PressMachine::Press() {
    Vector3 bottom = pressUcLastPos->position();
    float dt = static_cast<float>(Time::deltaTime);
    auto bar = FillBarMCH2A::fillScr;
    if (!isAtLastPoint) {
        float d = Vec3::Distance(pressUc->position(), bottom);
        if (d <= 0.05f) {
            isAtLastPoint = true;
            dolmusKum->SetActive(false);
            presliKum->SetActive(true);
            // The timer runs whether or not the finger stays down, so letting go at the bottom
            // does not hold up the return.
            Invoke("CanGoBack", 1, [this] {
                canGoBack = true;
                Log::Info("Can Go Back");
            });
        }
        pressUc->SetPosition(Vec3::MoveTowards(pressUc->position(), bottom, dt));
        if (FingerClip::PulseFrame(4))
            KUVO::HapticMngr::HapticMedium();
        // The bar shows the share of the travel covered: with a whole distance of 2 and 0.5 left,
        // (2 - 0.5) / 2 gives 0.75.
        float whole = Vec3::Distance(pressUcStartPos->position(), bottom);
        fillLastValue = (whole - d) / whole;
        bar->FillImage(fillLastValue);
        if (!isAtLastPoint)
            return;
    }
    // From here GoBack moves the head; a finger still down would otherwise snap it back to the
    // bottom each frame.
    if (canGoBack)
        return;
    float r1 = Random::Range(-1.0f, 1.0f);
    Random::Range(0.0f, 1.0f);
    float r3 = Random::Range(-1.0f, 1.0f);
    pressUc->SetPosition({bottom.x + r1 * 0.005f, bottom.y, bottom.z + r3 * 0.005f});
    fillLastValue = FingerClip::Fill(fillLastValue, 1, 5);
    bar->FillImage(fillLastValue);
    if (FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
}

void PressMachine::GoBack() {
    Log::Debug("GoBack");
    Vector3 top = pressUcStartPos->position();
    // Update stops calling GoBack once isBack is set, so the end of the level is scheduled in this
    // same call.
    if (Vec3::Distance(pressUc->position(), top) <= 0.05f)
        isBack = true;
    pressUc->SetPosition(Vec3::MoveTowards(pressUc->position(), top, static_cast<float>(Time::deltaTime)));
    if (!isBack || finOnce)
        return;
    finOnce = true;
    Invoke("FinStage", 0.5, [] {
        if (auto level = SceneControllerAMech2::sceneController)
            level->FinStage();
    });
}
