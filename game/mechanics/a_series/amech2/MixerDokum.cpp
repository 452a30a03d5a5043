/*
 * Moves the pourer in the physics step while the fill stage runs. A hold tilts it toward
 * activePos, turns the particles on and carries it to firstGoPos and then secondGoPos; release
 * stops the travel, tilts it back and cuts the particles. Approach comes first: the controller
 * calls it before raising isFillStage, so the slide-in and the pouring do not both write the
 * position.
 */
#include "game/mechanics/a_series/amech2/MixerDokum.h"

#include "game/mechanics/a_series/amech2/SceneControllerAMech2.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

void MixerDokum::Start() {
    initialPos = transform()->localPosition();
}

void MixerDokum::Approach() {
    StartCoroutine(Approaching());
}

Routine MixerDokum::Approaching() {
    // The step back uses the current forward direction, so it has to come before the line that
    // turns the pourer to its passive direction.
    transform()->SetPosition(transform()->position() - transform()->forward() * 2.0f);
    transform()->SetForward(passivePos->forward());
    co_await WaitForSeconds{0.2};
    double timer = 0;
    while (timer <= 0.3) {
        timer += Time::deltaTime;
        float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 10);
        transform()->SetLocalPosition(Vec3::Lerp(transform()->localPosition(), initialPos, k));
        co_await NextFrame{};
    }
    transform()->SetLocalPosition(initialPos);
}

void MixerDokum::FixedUpdate() {
    auto level = SceneControllerAMech2::sceneController;
    if (!level || !level->isFillStage)
        return;
    float step = static_cast<float>(Time::fixedDeltaTime);
    bool held = Input::GetMouseButton(0);
    if (held) {
        auto go = [&](const Ref<Transform>& to, bool& gone) {
            // The distance is measured before the move, so the flag rises on the tick after the
            // pourer comes within 0.05. At a 0.02 s step it travels 0.006 units per tick.
            if (Vec3::Distance(transform()->position(), to->position()) <= 0.05f)
                gone = true;
            transform()->SetPosition(Vec3::MoveTowards(transform()->position(), to->position(), step * 0.3f));
        };
        if (!isGoneFirst) {
            if (!firstAnim->activeSelf())
                firstAnim->SetActive(true);
            go(firstGoPos, isGoneFirst);
        } else if (!isGoneSecond) {
            go(secondGoPos, isGoneSecond);
        }
        if (!finOnce)
            Emit(true);
        Tilt(*activePos, step);
    } else {
        Tilt(*passivePos, step);
        Emit(false);
    }
    // The stage stays open for another 0.5 s after arrival. finOnce keeps a continued hold from
    // scheduling a second report or turning the particles back on.
    if (isGoneSecond && !finOnce) {
        finOnce = true;
        Invoke("StageComplete", 0.5, [] {
            if (auto manager = SceneControllerAMech2::sceneController)
                manager->StageComplete(2);
        });
        Emit(false);
    } else if (held && FingerClip::PulseFrame(4)) {
        KUVO::HapticMngr::HapticMedium();
    }
}

void MixerDokum::Tilt(const Transform& toward, float step) {
    transform()->SetForward(Vec3::MoveTowards(transform()->forward(), toward.forward(), step * 30));
}

void MixerDokum::Emit(bool on) {
    for (auto& particle : particles)
        if (auto system = particle->GetComponent<ParticleSystem>())
            system->emission.enabled = on;
}
