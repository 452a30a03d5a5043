/*
 * Moves a dragged object through TouchLimit and lets the camera follow it. The constructor picks
 * the base's options and Awake publishes the instance. Update moves the camera first and then
 * hands the frame to the base, skipping both in offset mode while the object is hidden.
 */
#include "game/mechanics/ea_gg_series/DragTestPirn.h"

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

using namespace platform;

Ref<DragTestPirn> DragTestPirn::_instance;

namespace {
const bool resetRegistered = (Engine::OnShutdown([] { DragTestPirn::_instance = nullptr; }), true);
} // namespace

DragTestPirn::DragTestPirn() {
    options.space = Options::Space::LocalXY;
    options.localOffset = true;
    options.lock = Options::Lock::ObjectWorld;
    options.localCentre = true;
    options.gate = Options::Gate::PressGated;
}

void DragTestPirn::Awake() {
    _instance = this;
}

void DragTestPirn::Update() {
    bool shown = objectToMove && objectToMove->activeInHierarchy();
    if (func == TouchFunc::offset && !shown)
        return;
    if (!Gated() && func == TouchFunc::offset && dragging)
        FollowCamera();
    TouchLimit::Update();
}

void DragTestPirn::FollowCamera() const {
    Camera* camera = RayCamera();
    if (!camera)
        throw NullReference("Camera", name());
    Transform* object = objectToMove->transform();
    // An object without the followed child still moves; only the camera stays.
    if (object->childCount() < 1 || object->GetChild(0)->childCount() < 2)
        return;
    Transform* followed = object->GetChild(0)->GetChild(1);
    Transform* view = camera->transform();
    // At 60 frames per second k is about 0.13, so each frame closes some 13 percent of the
    // remaining x gap and turn.
    float k = static_cast<float>(Time::deltaTime) * 8;
    Vector3 at = view->position();
    view->SetPosition(Vec3::Lerp(at, {followed->position().x, at.y, at.z}, Mathf::Clamp01(k)));
    Vector3 toCentre = centerPoint->position() - view->position();
    // Levelled so that the view does not pitch toward the centre's height; a centre straight above
    // or below leaves no direction to face.
    toCentre.y = 0;
    if (glm::dot(toCentre, toCentre) > 0)
        view->SetRotation(Quat::Slerp(view->rotation(), Quat::LookRotation(toCentre), Mathf::Clamp01(k)));
}
