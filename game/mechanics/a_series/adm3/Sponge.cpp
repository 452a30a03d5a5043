/*
 * Turns finger input on the sponge into two cuts and then closes it into its case. Each frame
 * Update casts a ray under the finger: a hit on a touch point goes through Touch, which may start
 * a cut, and Band stretches the line renderer from the touched point to the finger. The flags
 * isFirstBlendSet, canPassSecond and isSeconBlendSet force the order first cut, lift, second cut.
 * Blend and Placing are coroutines that animate each result and report stages 0 and 1 to
 * SceneControllerADM3.
 */
#include "game/mechanics/a_series/adm3/Sponge.h"

#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/shared/MovableADM3.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

// Pins both line ends to the cut's points, shifted by `below` against each point's own up axis.
void Fix(LineRenderer& line, const TouchPointsADM3& from, const TouchPointsADM3& to, float below) {
    line.SetPosition(0, from.transform()->position() - from.transform()->up() * below);
    line.SetPosition(1, to.transform()->position() - to.transform()->up() * below);
}

} // namespace

void Sponge::ShowMarker(TouchPointsADM3& point, bool shown) {
    if (point.transform()->childCount() > 0)
        point.transform()->GetChild(0)->gameObject()->SetActive(shown);
}

void Sponge::Update() {
    if (!canStart)
        return;
    // Runs before the held check, because on the release frame the button no longer counts as
    // held.
    if (Input::GetMouseButtonUp(0))
        Released();
    if (!Input::GetMouseButton(0))
        return;
    auto manager = SceneControllerADM3::scnManager;
    RaycastHit hit;
    if (!manager || !manager->myCamera ||
        !Physics::Raycast(manager->myCamera->ScreenPointToRay(Input::mousePosition()), hit))
        return;
    if (auto point = hit.gameObject()->GetComponent<TouchPointsADM3>())
        Touch(*point);
    Band(hit.point, hit.normal);
}

// Clearing the touches here is what forces both ends of a cut to be met within one press.
void Sponge::Released() {
    for (auto* point : {&tP1, &tP2, &tP3, &tP4})
        (*point)->isTouched = false;
    // The rubber band of a cut not yet made disappears.
    if (!isFirstBlendSet)
        firstLine->SetPositions({Vec3::zero, Vec3::zero});
    if (!isSeconBlendSet)
        secLine->SetPositions({Vec3::zero, Vec3::zero});
    if (isFirstBlendSet)
        canPassSecond = true;
}

// The points of a pair may be met in either order; whichever comes second makes the cut.
void Sponge::Touch(const TouchPointsADM3& hit) {
    if (!isFirstBlendSet) {
        if (hit.index == 1) {
            tP1->isTouched = true;
            if (tP2->isTouched)
                FirstCut();
        } else if (hit.index == 2) {
            tP2->isTouched = true;
            if (tP1->isTouched)
                FirstCut();
        }
        return;
    }
    // The second cut needs the finger lifted once since the first.
    if (isSeconBlendSet || !canPassSecond)
        return;
    if (hit.index == 3) {
        tP3->isTouched = true;
        if (tP4->isTouched)
            SecondCut();
    } else if (hit.index == 4) {
        tP4->isTouched = true;
        if (tP3->isTouched)
            SecondCut();
    }
}

// Picks the line of the cut still to be made. Right after FirstCut, in the same frame, this
// already selects secLine with no touched start, so the fixed first line is not overwritten.
void Sponge::Band(const Vector3& point, const Vector3& normal) {
    LineRenderer* line = nullptr;
    TouchPointsADM3* start = nullptr;
    if (!isFirstBlendSet) {
        line = firstLine.Get();
        start = tP1->isTouched ? tP1.Get() : tP2->isTouched ? tP2.Get() : nullptr;
    } else if (!isSeconBlendSet) {
        line = secLine.Get();
        start = tP3->isTouched ? tP3.Get() : tP4->isTouched ? tP4.Get() : nullptr;
    }
    if (!line || !start)
        return;
    // Both ends are offset, the start back along its forward axis and the finger end along the
    // surface normal, to keep the line off the mesh.
    line->SetPosition(0, start->transform()->position() - start->transform()->forward() * 0.02f);
    line->SetPosition(1, point + normal * 0.01f);
}

void Sponge::FirstCut() {
    KUVO::HapticMngr::HapticMedium();
    // Set before anything is animated, so further hits during the blend cannot make the first cut
    // again.
    isFirstBlendSet = true;
    Fix(*firstLine, *tP1, *tP2, 0.003f);
    ShowMarker(*tP1, false);
    ShowMarker(*tP2, false);
    ShowMarker(*tP3, true);
    ShowMarker(*tP4, true);
    StartCoroutine(Blend(1, false));
}

void Sponge::SecondCut() {
    KUVO::HapticMngr::HapticMedium();
    Fix(*secLine, *tP3, *tP4, 0.01f);
    isSeconBlendSet = true;
    ShowMarker(*tP3, false);
    ShowMarker(*tP4, false);
    StartCoroutine(Blend(0, true));
}

// Eases the weight for about 0.1 s by a share of what remains: with a factor of 0.5 it would go 0,
// 50, 75.
Routine Sponge::Blend(int shape, bool second) {
    float w = 0;
    double timer = 0;
    while (timer <= 0.1) {
        timer += Time::deltaTime;
        w += (100 - w) * PoseBlend::FrameFactor(30);
        myMesh->SetBlendShapeWeight(shape, w);
        // The second cut's shape replaces the first's, so shape 1 is held at 0 while shape 0
        // rises.
        if (second)
            myMesh->SetBlendShapeWeight(1, 0);
        Log::Info("First Blend");
        co_await NextFrame{};
    }
    // The easing only approaches 100, so the end value is set outright.
    myMesh->SetBlendShapeWeight(shape, 100);
    if (!second) {
        firstLine->gameObject()->SetActive(false);
        ip1->SetActive(true);
        co_return;
    }
    bg->SetActive(false);
    // The points are retired and the sponge's own collider takes over for the carry.
    GetComponent<Collider>()->SetEnabled(true);
    for (auto* point : {&tP1, &tP2, &tP3, &tP4})
        (*point)->gameObject()->SetActive(false);
    secLine->gameObject()->SetActive(false);
    ip2->SetActive(true);
    co_await WaitForSeconds{0.2};
    SceneControllerADM3::scnManager->StageComplete(0);
}

void Sponge::StartPlacing() {
    if (isPlacing)
        return;
    isPlacing = true;
    // The case owns the sponge from here: no return glide.
    if (auto item = GetComponent<MovableADM3>())
        item->seated = true;
    gameObject()->SetLayer(0);
    StartCoroutine(Placing());
}

Routine Sponge::Placing() {
    auto manager = SceneControllerADM3::scnManager;
    auto into = PoseBlend::MoveTo(transform(), PoseBlend::Of(*sungerYerlesmisPos),
                                  {.duration = 0.5f, .rate = 8, .waitAfter = 0.2f});
    co_await std::move(into);
    KUVO::HapticMngr::HapticMedium();
    auto lid = kapak;
    // Lives in the coroutine frame, so the callback's reference stays valid across the await. The
    // lid eases from -90 towards 0: a factor of 0.1 gives -81, then -72.9.
    float angle = -90;
    auto close = PoseBlend::MoveTo(manager->myCamera->transform(), PoseBlend::Of(*manager->cameraendPos),
                                   {.duration = 0.5f, .rate = 8}, [lid, &angle] {
                                       angle += (0 - angle) * PoseBlend::FrameFactor(5);
                                       lid->SetLocalEulerAngles({0, 0, angle});
                                   });
    co_await std::move(close);
    // Removes the small angle the easing leaves.
    kapak->SetLocalEulerAngles({0, 0, 0});
    co_await WaitForSeconds{0.2};
    // Looked up again, since the manager may have gone during the waits.
    if (auto level = SceneControllerADM3::scnManager)
        level->StageComplete(1);
}
