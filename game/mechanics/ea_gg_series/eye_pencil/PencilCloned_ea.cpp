/*
 * On each clip event, clones a shaving at the skinned mesh's pose, hands it to the level manager's
 * Clears list, which STAGE1_FINISH empties, and throws it with an explosion force.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/PencilCloned_ea.h"

#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

PencilCloned_ea::PencilCloned_ea() {
    AddAnimationEventHandler("Instclone", [this] { Instclone(); });
}

Vector3 PencilCloned_ea::BlastCentre() const {
    return -Eamanager_pencil::Ea->Sharpener->right();
}

void PencilCloned_ea::Instclone() {
    GameObject* shaving = Instantiate(Clonemesh, transform(), Skinnedmesh->position(), Skinnedmesh->rotation());
    Eamanager_pencil::Ea->Clears.emplace_back(shaving);
    shaving->SetActive(true);
    auto body = shaving->GetComponent<Rigidbody>();
    // Must come before the force, because a kinematic body does not react to forces.
    body->isKinematic = false;
    body->AddExplosionForce(Power, BlastCentre(), Radius, Upwards, ForceMode::Acceleration);
    Log::Info("aa");
}
