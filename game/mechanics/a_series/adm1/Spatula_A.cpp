/*
 * Turns finger drags into spatula movement and clip speed, first for scraping and then for
 * spreading. MoveSpatula carries each strip to the end line, stacks it and starts a coroutine
 * toward the next strip or off the surface; MoveSpatulaSurme does the spreading run and ends the
 * stage. The two share isAtLatPoint as a gate: reaching an end line sets it, and MoveToNextPos or
 * MoveToSurmePos clears it once the spatula is in place. SceneController_A's flags decide which
 * mode runs.
 */
#include "game/mechanics/a_series/adm1/Spatula_A.h"

#include "game/mechanics/a_series/adm1/SceneController_A.h"
#include "game/mechanics/a_series/adm1/TouchController_A.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace {

float FrameTime() {
    return static_cast<float>(Time::deltaTime);
}

// A finished strip is stacked on the blade, a little behind the one before it.
void Stack(Animation& strip, Transform& blade) {
    strip.transform()->SetLocalScale(Vector3(0.9f));
    strip.SetEnabled(false);
    strip.transform()->SetParent(&blade, true);
    strip.transform()->SetPosition(strip.transform()->position() - strip.transform()->forward() * 0.02f);
}

// Strips shrink toward the gathering point on the blade before they are spread.
void Gather(Transform& strip, const Vector3& point, float step) {
    // Each call closes a share of the remaining gap, clamped to 1 so that a long step cannot
    // overshoot. A step of 0.02 closes 0.3 of the scale gap and 0.1 of the position gap.
    strip.SetLocalScale(Vec3::Lerp(strip.localScale(), Vector3(0.3f), Mathf::Clamp01(step * 15)));
    strip.SetLocalPosition(Vec3::Lerp(strip.localPosition(), point, Mathf::Clamp01(step * 5)));
}

} // namespace

void Spatula_A::Start() {
    bladeRestPosition = Blade().localPosition();
    bladeRestEuler = Blade().localEulerAngles();
    seritNo = 1;
    // Scales drags to a reference height of 1920, so a screen 960 high gets a factor of 2.
    screenRatioAdjustment = 1920.0f / static_cast<float>(Screen::height);
    // The clips are held at speed 0 so that a strip peels only as far as the drag plays it.
    for (int number = 1; number <= 3; ++number)
        FingerClip::State(*Strip(number)).speed = 0;
}

void Spatula_A::Update() {
    auto manager = SceneController_A::sceneController;
    // After the third strip seritNo is 4 and Strip returns null, which Scrape would dereference;
    // isAtLatPoint, still set from that strip's end, keeps Scrape from running.
    if (manager->isGameStarted && !isAtLatPoint && !manager->isSurme)
        Scrape();
    if (manager->isSurme && !isAtLatPoint)
        Spread();
}

void Spatula_A::Scrape() {
    // The strip this frame scrapes, even when the move ends it.
    auto& clip = FingerClip::State(*Strip(seritNo));
    if (!Input::GetMouseButton(0)) {
        // A clip keeps its last speed, so without this the strip would go on peeling after the
        // finger lifts.
        clip.speed = 0;
        return;
    }
    // A downward drag gives a negative d, hence the sign change before it becomes a speed. The
    // same speed then drives both the spatula and the clip, keeping them in step.
    float d = TouchController_A::touchA->diff.y * FrameTime() * spatulaSpeed * screenRatioAdjustment;
    // An upward drag does nothing.
    float speed = FingerClip::Speed(-d);
    if (d < 0 && FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    MoveSpatula(speed);
    Transform& blade = Blade();
    Vector3 euler = blade.localEulerAngles();
    // The blade eases into its scraping tilt: a frame of 1/60 s closes a quarter of the remaining
    // angle.
    float k = Mathf::Clamp01(FrameTime() * 15);
    euler.x = Mathf::Lerp(euler.x, 15, k);
    euler.y = Mathf::Lerp(euler.y, 0.13f, k);
    blade.SetLocalEulerAngles(euler);
    clip.speed = speed * 5;
}

void Spatula_A::Spread() {
    auto& clip = FingerClip::State(SpreadClip());
    if (!Input::GetMouseButton(0)) {
        clip.speed = 0;
        return;
    }
    // Here a rightward drag counts, so x is used without the sign change that Scrape needs.
    float s = FingerClip::Speed(TouchController_A::touchA->diff.x * FrameTime() * spatulaSpeed * screenRatioAdjustment);
    MoveSpatulaSurme(s);
    clip.speed = s * 3;
    if (s > 0 && FingerClip::PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
}

void Spatula_A::LateUpdate() {
    // LateUpdate runs after the frame's updates, so the child that carries the spread clip ends
    // the frame at its parent's origin whatever moved it earlier.
    surmeBlendShape->transform()->GetChild(0)->SetLocalPosition(Vec3::zero);
}

void Spatula_A::OnTriggerStay(Collider& other) {
    if (isAtLatPoint)
        return;
    // Pieces sit two levels below their strip. Strip returns null after the last one and a
    // collider may have no parent, so each link is tested before use.
    Transform* parent = other.transform()->parent();
    auto strip = Strip(seritNo);
    // Only pieces of the strip being scraped come off.
    if (strip && parent && parent->parent() == strip->transform())
        other.gameObject()->SetActive(false);
}

void Spatula_A::MoveSpatula(float speed) {
    if (isAtLatPoint)
        return;
    // The step is made in world space, but the end line is compared in local z. A step past the
    // line is pulled back onto it: with an end of 1, a z of 1.03 becomes 1.
    transform()->SetPosition(transform()->position() + HorizontalForward() * FrameTime() * speed);
    Vector3 local = transform()->localPosition();
    float end = lastPos->localPosition().z;
    if (local.z < end)
        return;
    local.z = end;
    transform()->SetLocalPosition(local);
    isAtLatPoint = true;
    // Order matters: PutSeritToSpatula needs the number of the strip just finished, whereas
    // MoveToNextPos expects the number already advanced.
    PutSeritToSpatula();
    int finished = seritNo++;
    StartCoroutine(finished == 3 ? MoveToLastPos() : MoveToNextPos());
}

void Spatula_A::PutSeritToSpatula() {
    // All three clips are stopped and rewound, so the next strip starts from its beginning and at
    // rest.
    for (int number = 1; number <= 3; ++number) {
        FingerClip::State(*Strip(number)).speed = 0;
        Strip(number)->Rewind();
    }
    Transform& blade = Blade();
    if (seritNo == 1) {
        Stack(*serit1, blade);
    } else if (seritNo == 2) {
        Stack(*serit2, blade);
        // Strip 1 moves back a second time to make room for strip 2: 0.02 from its own stacking
        // plus 0.02 here.
        Transform* first = serit1->transform();
        first->SetPosition(first->position() - first->forward() * 0.02f);
    } else if (seritNo == 3) {
        // The last strip keeps its scale and position; it is only disabled and attached to the
        // blade.
        serit3->SetEnabled(false);
        serit3->transform()->SetParent(&blade, true);
    }
}

Routine Spatula_A::MoveToNextPos() {
    co_await WaitForSeconds{0.05};
    // seritNo has already advanced, so 2 means strip 1 has just been finished. The blade offset
    // below is then 0.012 down, and 0.018 when seritNo is 3.
    bool toSecond = seritNo == 2;
    Vector3 target = (toSecond ? scndStartPos : thrdStartPos)->localPosition();
    // Scrape writes the clip speed once more after the move that ended strip 1, so it is set back
    // to 0 here.
    if (toSecond)
        FingerClip::State(*serit1).speed = 0;
    // The blade sits 6 mm lower for every strip it carries.
    Vector3 bladeTarget =
        bladeRestPosition + Vector3(0, -0.006f * static_cast<float>(seritNo), 0) - 0.005f * transform()->forward();
    double timer = 0;
    while (timer <= 0.5) {
        timer += Time::deltaTime;
        float k = Mathf::Clamp01(FrameTime() * 10);
        // For the first 0.2 s the eased height is replaced by the target height plus half the
        // elapsed time, for example 0.05 above it at 0.1 s. After that the easing brings it down.
        Vector3 next = Vec3::Lerp(transform()->localPosition(), target, k);
        // A lift while leaving the strip.
        if (timer < 0.2)
            next.y = target.y + static_cast<float>(timer) * 0.5f;
        transform()->SetLocalPosition(next);
        Transform& blade = Blade();
        blade.SetLocalPosition(Vec3::Lerp(blade.localPosition(), bladeTarget, k));
        blade.SetEulerAngles(Vec3::Lerp(blade.eulerAngles(), bladeRestEuler, k));
        co_await NextFrame{};
    }
    // Easing only approaches the target, so the exact pose is set before the next strip begins.
    transform()->SetLocalPosition(target);
    Blade().SetLocalPosition(bladeTarget);
    Blade().SetLocalEulerAngles(bladeRestEuler);
    // Input opens only now that the spatula is in place. The next clip still has speed 0 from
    // PutSeritToSpatula and so waits for the drag.
    isAtLatPoint = false;
    (toSecond ? serit2 : serit3)->Play();
}

// A plain function handing back the blend: g++ 12 releases captures twice when a coroutine co_awaits a call that
// converts a lambda argument.
Routine Spatula_A::MoveToLastPos() {
    auto manager = SceneController_A::sceneController;
    // Set before the move so that the hint stops at once; the stage itself completes in the
    // callback given to MoveTo. isAtLatPoint stays set, which blocks input until MoveToSurmePos
    // has run.
    manager->isStrachFin = true;
    FillBarAMCH1::fillScr->CloseFillImage();
    PoseBlend::Pose target{goPosition->localPosition(), Quat::Euler(goPosition->localEulerAngles())};
    return PoseBlend::MoveTo(
        transform(), target,
        {.duration = 1, .rate = 10, .waitBefore = 0.05f, .waitAfter = 0.1f, .space = PoseBlend::Space::Local},
        [] { Log::Info("Going Out"); }, [manager] { manager->StageComplete(); });
}

Routine Spatula_A::MoveToSurmePos() {
    SceneController_A::sceneController->isCleanFin = true;
    FillBarAMCH1::fillScr->CloseFillImage();
    Vector3 targetPosition = spatulaSurmePos->position();
    Vector3 targetEuler = spatulaSurmePos->eulerAngles();
    surmeBlendShape->SetActive(false);
    // The strips are children of the blade by now, so this local position is in the same space as
    // theirs.
    Vector3 gathering = Blade().GetChild(0)->localPosition();
    co_await WaitForSeconds{0.2};
    double timer = 0;
    // Lifts the spatula clear at 3 units a second for about 0.3 s, roughly 0.9 units, before it
    // turns toward the start pose.
    while (timer <= 0.3) {
        timer += Time::deltaTime;
        transform()->SetPosition(transform()->position() + Vec3::up * FrameTime() * 3.0f);
        co_await NextFrame{};
    }
    const float physicsStep = static_cast<float>(Time::fixedDeltaTime);
    timer = 0;
    while (timer <= 0.3) {
        timer += Time::deltaTime;
        float k = Mathf::Clamp01(FrameTime() * 15);
        transform()->SetPosition(Vec3::Lerp(transform()->position(), targetPosition, k));
        transform()->SetRotation(Quat::Slerp(transform()->rotation(), Quat::Euler(targetEuler), k));
        Gather(*serit1->transform(), gathering, physicsStep);
        Gather(*serit3->transform(), gathering, physicsStep);
        Gather(*serit2->transform(), gathering, FrameTime());
        co_await NextFrame{};
    }
    // The spread shape appears and the strips vanish with no frame between, so the one seems to
    // turn into the other.
    surmeBlendShape->SetActive(true);
    transform()->SetPosition(targetPosition);
    transform()->SetEulerAngles(targetEuler);
    for (int number = 1; number <= 3; ++number)
        Strip(number)->gameObject()->SetActive(false);
    // Speed 0 comes before Play so that the spread waits for the drag.
    FingerClip::State(SpreadClip()).speed = 0;
    SpreadClip().Play();
    co_await WaitForSeconds{0.1};
    isAtLatPoint = false;
}

void Spatula_A::MoveSpatulaSurme(float speed) {
    if (isAtLatPoint)
        return;
    transform()->SetPosition(transform()->position() - HorizontalForward() * FrameTime() * speed);
    transform()->SetEulerAngles(
        Vec3::Lerp(transform()->eulerAngles(), lastPosSurme->eulerAngles(), Mathf::Clamp01(FrameTime() * 5)));
    // Local x falls from start to end. With start 2 and end 1, an x of 1.5 fills the bar to 0.5 ×
    // 1.1 = 0.55. The two must differ, as their difference is the divisor.
    float start = spatulaSurmePos->localPosition().x;
    float end = lastPosSurme->localPosition().x;
    if (transform()->localPosition().x <= end) {
        Vector3 local = transform()->localPosition();
        local.x = end;
        transform()->SetLocalPosition(local);
        // Closing the gate also ensures that the delayed stage end below is scheduled once per
        // run.
        isAtLatPoint = true;
        Invoke("EritmeStartAtFin", 0.2, [this] { EritmeStartAtFin(); });
        SceneController_A::sceneController->isSurmeFin = true;
        FillBarAMCH1::fillScr->CloseFillImage();
    }
    // Past about 91 % of the way the bar shows full.
    FillBarAMCH1::fillScr->FillImage((start - transform()->localPosition().x) / (start - end) * 1.1f);
}

void Spatula_A::EritmeStartAtFin() {
    SceneController_A::sceneController->StageComplete();
}

Transform& Spatula_A::Blade() const {
    return *transform()->GetChild(0);
}

Animation& Spatula_A::SpreadClip() const {
    return *surmeBlendShape->transform()->GetChild(0)->gameObject()->GetComponent<Animation>();
}

Ref<Animation> Spatula_A::Strip(int number) const {
    switch (number) {
    case 1:
        return serit1;
    case 2:
        return serit2;
    case 3:
        return serit3;
    default:
        return nullptr;
    }
}

Vector3 Spatula_A::HorizontalForward() const {
    // A spatula pointing straight up or down has no horizontal direction; zero then leaves it
    // where it is, where normalising would divide by zero.
    Vector3 forward = transform()->forward();
    forward.y = 0;
    return glm::length(forward) < 1e-5f ? Vec3::zero : glm::normalize(forward);
}
