/*
 * Drives the glue nozzle while the finger is held: Update enables its box collider, shows the
 * trail and runs the haptic pulse, and OnTriggerEnter counts markers and ends the stage through
 * Eamanager. Movement is judged against Temppos, which SaveTemp refreshes with a delay, so Update
 * and SaveTemp work as a pair.
 */
#include "game/mechanics/ea_gg_series/glass_repair/Glue_ea.h"

#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/services/HapticMngr.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {
constexpr int GlueLayer = 31;
constexpr float PulseEvery = 0.1f;
} // namespace

Glue_ea::Glue_ea() {
    hint.running = [] { return Eamanager::ea && Eamanager::ea->Stage3; };
    hint.fingerDown = [] { return Eatouch_new::_instance && Eatouch_new::_instance->clicked; };
}

void Glue_ea::OnEnable() {
    if (started_)
        return;
    started_ = true;
    if (auto manager = Eamanager::ea) {
        hint.hint = manager->Tutorial2;
        hint.period = manager->TutorialTime;
    }
    hint.Begin(3);
}

void Glue_ea::Update() {
    // Haptickcontrol is true while no pulse runs, so a release stops a running pulse once and
    // leaves the flag ready for the next movement.
    if (Input::GetMouseButtonUp(0) && !Haptickcontrol) {
        KUVO::HapticMngr::StopRegularHaptic();
        Haptickcontrol = true;
    }
    if (!Input::GetMouseButton(0) || !Click)
        return;
    hint.Pressed();
    if (auto box = gameObject()->GetComponent<BoxCollider>())
        box->SetEnabled(true);
    RaycastHit hit;
    if (Physics::Raycast({transform()->position(), -transform()->up()}, hit, 0.05f, Stage2Mask.value) && Trail &&
        !Trail->activeSelf())
        Trail->SetActive(true);
    Vector3 now = transform()->position();
    // Squared lengths are compared, so 1e-10 stands for a shift of 0.00001 units from the saved
    // position.
    if (glm::dot(now - Temppos, now - Temppos) >= 1e-10f && Haptickcontrol) {
        Haptickcontrol = false;
        KUVO::HapticMngr::RegularHaptic(PulseEvery);
        if (Myanim)
            Myanim->SetBool("once", true);
    }
    Ref<Glue_ea> self(this);
    Invoke("SaveTemp", 0.2, [self] { self->SaveTemp(); });
}

void Glue_ea::SaveTemp() {
    Temppos = transform()->position();
}

void Glue_ea::OnTriggerEnter(Collider& other) {
    GameObject* marker = other.gameObject();
    auto manager = Eamanager::ea;
    if (!manager || !manager->Stage3 || marker->layer() != GlueLayer || marker->name() != "GlueTrigger")
        return;
    Destroy(marker);
    Destvalue += 1;
    // The threshold is a float: with 9.5 it is the tenth marker that ends the stage.
    if (static_cast<float>(Destvalue) >= manager->Gluetriggerfirstvalue)
        manager->Stage3_FINISH();
}
