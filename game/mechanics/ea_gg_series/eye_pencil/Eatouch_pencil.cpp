/*
 * Measures how long the finger is held and ends the first stage when the time is up. A press
 * starts the haptics, the clip and the effects, and a release pauses them. Update counts time only
 * while both Istouch and the level's Stage1 are set.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/Eatouch_pencil.h"

#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"

using namespace platform;

namespace {
Eamanager_pencil& Level() {
    return *Eamanager_pencil::Ea;
}
} // namespace

Eatouch_pencil::Eatouch_pencil() {
    hint.running = [] { return Level().Stage1; };
    hint.fingerDown = [this] { return Istouch; };
}

// The level sets its static reference in Awake, so its hint object and period are read here rather
// than in the constructor.
void Eatouch_pencil::Start() {
    hint.hint = Level().Tutorial1->gameObject();
    hint.period = Level().Tutorialtimer;
}

void Eatouch_pencil::OnPointerDown(PointerEventData&) {
    if (!Level().Stage1)
        return;
    KUVO::HapticMngr::RegularHaptic(0.1f);
    Istouch = true;
    hint.Pressed();
    Level().Myanim->SetEnabled(true);
    Level().Myanim->speed = 1;
    Level().SharpenerEffects->SetActive(true);
}

void Eatouch_pencil::OnPointerUp(PointerEventData&) {
    Istouch = false;
    if (Level().Stage1)
        Pause();
}

void Eatouch_pencil::Pause() {
    KUVO::HapticMngr::StopRegularHaptic();
    Level().Myanim->speed = 0;
    Level().SharpenerEffects->SetActive(false);
}

void Eatouch_pencil::Update() {
    if (!Istouch || !Level().Stage1)
        return;
    if (Timer >= Finishtimer) {
        Istouch = false;
        Pause();
        Level().STAGE1_FINISH();
        return;
    }
    Timer += static_cast<float>(Time::deltaTime);
    Image* fill = Level().Barfill.Get();
    // With a Finishtimer of 3, a Timer of 1.5 aims at half the bar; the fixed step limits how fast
    // the fill gets there.
    fill->SetFillAmount(
        Mathf::MoveTowards(fill->fillAmount(), Timer * Level().Barvalue, static_cast<float>(Time::fixedDeltaTime)));
}
