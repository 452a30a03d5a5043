/*
 * Keeps the scraper on the surface by a raycast each frame, and turns a touched piece into a
 * hidden object, a burst and one count on the level.
 */
#include "game/mechanics/e_series/press_on_nail/EKazici7.h"

#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

using namespace platform;

void EKazici7::Update() {
    RaycastHit hit;
    auto* self = transform();
    // The ray starts 54 above the scraper and runs 100, so it finds surfaces down to 46 below; on
    // a miss the pose stays as it was.
    if (!Physics::Raycast(self->position() + Vector3(0, 54, 0), Vec3::down, hit, 100, mask))
        return;
    float dt = static_cast<float>(Time::deltaTime);
    self->SetUp(Vec3::Lerp(self->up(), hit.normal, Mathf::Clamp01(10 * dt)));
    Vector3 at = self->position();
    at.y = Mathf::Lerp(at.y, hit.point.y, Mathf::Clamp01(20 * dt));
    self->SetPosition(at);
}

void EKazici7::OnTriggerEnter(Collider& other) {
    auto level = YoltMech7Controller::instance;
    // Pieces come off only while the scraping runs.
    if (!level || level->stage != YoltMech7Controller::STAGE::KAZ || !other.CompareTag("Finish"))
        return;
    // Hidden before SetKazma, because the last count makes Stage2Complete burst the pieces that
    // are still active.
    other.gameObject()->SetActive(false);
    level->Burst(transform()->position());
    level->SetKazma();
}
