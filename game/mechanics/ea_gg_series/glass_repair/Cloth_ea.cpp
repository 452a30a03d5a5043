/*
 * Pulls the cloth's rigidbody toward Target while the button is held and removes the markers it
 * touches. A repeating check, started on the first enable, counts what is left through
 * Eamanager::Markers and then hands over to Stage2_FINISH. The hint takes its texts and timing
 * from the same manager.
 */
#include "game/mechanics/ea_gg_series/glass_repair/Cloth_ea.h"

#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

Cloth_ea::Cloth_ea() {
    hint.running = [] { return Eamanager::ea && Eamanager::ea->Stage2; };
    hint.fingerDown = [] { return Eatouch_new::_instance && Eatouch_new::_instance->clicked; };
}

void Cloth_ea::OnEnable() {
    // Enabling the cloth again must not start a second hint or a second repeating check.
    if (started_)
        return;
    started_ = true;
    if (auto manager = Eamanager::ea) {
        hint.hint = manager->Tutorial2;
        hint.period = manager->TutorialTime;
    }
    hint.Begin(3);
    Ref<Cloth_ea> self(this);
    InvokeRepeating("TriggerControll", 1, 0.4, [self] { self->TriggerControll(); });
}

void Cloth_ea::Update() {
    auto body = gameObject()->GetComponent<Rigidbody>();
    if (!Input::GetMouseButton(0) || !body || !Target)
        return;
    hint.Pressed();
    float step = 5 * static_cast<float>(Time::fixedDeltaTime);
    body->MovePosition(Vec3::MoveTowards(transform()->position(), Target->position(), step));
}

void Cloth_ea::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->name() != "Trigger")
        return;
    KUVO::HapticMngr::HapticMedium();
    // Markers skips objects whose destruction is requested, so this one stops counting straight
    // away.
    Destroy(other.gameObject());
}

void Cloth_ea::TriggerControll() {
    auto manager = Eamanager::ea;
    // Of 8 markers, taking the 7th is enough. The check runs every 0.4 s, so the end can follow
    // that much later.
    if (!manager || Eamanager::Markers(manager->Clothtriggerparent.Get(), "Trigger") > 1)
        return;
    // Cancelled first, so the repeating check calls Stage2_FINISH just once.
    CancelInvoke("TriggerControll");
    hint.Stop();
    manager->Stage2_FINISH();
}
