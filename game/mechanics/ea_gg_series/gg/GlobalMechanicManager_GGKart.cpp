// The card-stamping type of GlobalMechanicManager_GG: cream spread while the finger drags, then the stamp.
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
constexpr float CamTime = 0.3f;
// Units per second while the finger is held: a stamp 0.1 above its lowest point needs 2.5 s.
constexpr float StampSpeed = 0.04f;
} // namespace

// Both stages begin after a 0.5 s pause; any other index starts nothing.
void GlobalMechanicManager_GG::KartStart() {
    Ref<GlobalMechanicManager_GG> self(this);
    if (kartStageIndex == 0)
        Invoke("StartKartStage1", 0.5, [self] { self->StartKartStage1(); });
    else if (kartStageIndex == 1)
        Invoke("StartKartStage2", 0.5, [self] { self->StartKartStage2(); });
}

void GlobalMechanicManager_GG::StartKartStage1() {
    CamStep(camKart, camKartposes, 0, CamTime);
    kart->SetActive(true);
    kremsivamaanim->SetTrigger("animplay");
    karttutorials->ShowTutorial();
}

// The cream clip serves as the progress meter: it advances only while the finger drags and freezes
// at speed 0 otherwise, keeping its place. Once cancontrolkartsiva is false it plays on without
// the finger.
void GlobalMechanicManager_GG::KartFrame() {
    if (kartStageIndex == 0 && kart->activeSelf()) {
        if (!cancontrolkartsiva) {
            kremsivamaanim->speed = 1;
        } else if (touchKart->draggingCurrently) {
            kremsivamaanim->speed = 1;
            // A latch, so the vibration is started once per drag and not on every frame; letting
            // go stops it and arms the latch again.
            if (oncekarthaptic) {
                oncekarthaptic = false;
                KUVO::HapticMngr::RegularHaptic(0.15f);
            }
        } else {
            kremsivamaanim->speed = 0;
            KUVO::HapticMngr::StopRegularHaptic();
            oncekarthaptic = true;
        }
    }
    // The stamp moves once its stage has shown it, not under a finger kept down from the cream.
    if (kartStageIndex == 1 && touchKart->clicked && candowndamga && damga->activeSelf())
        DamgaDown();
}

void GlobalMechanicManager_GG::KremSivamaEnd() {
    // The disabled animator doubles as the mark that the end was handled, so a second event during
    // the 0.3 s wait does not queue another ending.
    if (kartStageIndex != 0 || !kremsivamaanim->enabled())
        return;
    Ref<GlobalMechanicManager_GG> self(this);
    karttutorials->StopTutorials();
    kremsivamaanim->SetEnabled(false);
    // Needed here as well, since KartFrame does not stop the vibration once the clip plays by
    // itself.
    KUVO::HapticMngr::StopRegularHaptic();
    Invoke("StageComplete", 0.3, [self] { self->EndStage(0); });
}

void GlobalMechanicManager_GG::StartKartStage2() {
    // The card and bsObject shift by 0.2 from where they stand, for example from x 0.1 to 0.3, so
    // their spacing is kept.
    Transform* card = kart->transform();
    DOLocalMoveX(card, card->localPosition().x + 0.2f, 1);
    Transform* slides = bsObject->transform();
    DOLocalMoveX(slides, slides->localPosition().x + 0.2f, 1);
    CamStep(camKart, camKartposes, 1, CamTime);
    damga->SetActive(true);
    karttutorials->ShowTutorial();
}

// Lowers the stamp a little on each held frame; on release it stays where it is. Within 0.001 of
// the lowest point it shakes once, and the latch keeps later frames from starting more shakes
// while that one runs.
void GlobalMechanicManager_GG::DamgaDown() {
    Transform* stamp = damga->transform();
    Vector3 lowest = damgalastpos->localPosition();
    stamp->SetLocalPosition(
        Vec3::MoveTowards(stamp->localPosition(), lowest, StampSpeed * static_cast<float>(Time::deltaTime)));
    if (Vec3::Distance(stamp->localPosition(), lowest) > 0.001f || !oncedamgashake)
        return;
    oncedamgashake = false;
    KUVO::HapticMngr::HapticMedium();
    Ref<GlobalMechanicManager_GG> self(this);
    DOShakeRotation(stamp, 0.5f, 10, 10, 0, true).OnComplete([self] {
        if (!self)
            return;
        // Cleared before the stamp rises, or a finger still held would make KartFrame push it down
        // again against the tween.
        self->candowndamga = false;
        self->originalsurface->SetActive(false);
        self->damgalisurface->SetActive(true);
        DOLocalMoveY(self->damga->transform(), 0.05f, 0.2f).SetDelay(0.3f).OnComplete([self] {
            // A tween may finish after the controller is destroyed; the reference then tests false
            // and the chain stops.
            if (!self)
                return;
            DOLocalMoveX(self->damga->transform(), 0.2f, 2);
            self->karttutorials->StopTutorials();
            self->KapakKapat();
        });
    });
}

// Closes the lid in two moves, over the card and then down. With the 0.5 s delay, 0.3 s and 0.2 s,
// the stage ends about 1 s after this call, while the stamp's 2 s slide is still under way.
void GlobalMechanicManager_GG::KapakKapat() {
    Ref<GlobalMechanicManager_GG> self(this);
    CamStep(camKart, camKartposes, 2, CamTime);
    DOLocalMove(kapak->transform(), {0, 0.03f, 0}, 0.3f).SetDelay(0.5f).OnComplete([self] {
        if (!self)
            return;
        DOLocalMoveY(self->kapak->transform(), 0.011f, 0.2f).OnComplete([self] {
            if (self)
                self->EndStage(1);
        });
    });
}
