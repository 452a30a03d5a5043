/*
 * Turns presses and drags into what `func` selects, such as a drag-direction flag or an object
 * eased over the surface under the pointer. The pointer handlers record state, FixedUpdate trails
 * the press point after the finger, and Update polls the mouse and acts on what was recorded.
 * Drags and both update steps need `opeened`, which under the rearmable gate is raised by the
 * first press after StartMove and lowered by StopMove.
 */
#include "game/mechanics/shared/TouchLimit.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using namespace platform;

void TouchLimit::Start() {
    if (func == TouchFunc::CharacterControl && movedObject)
        currentAngle = movedObject->transform()->eulerAngles().y;
}

bool TouchLimit::TakesPress() {
    // StartMove only sets `once1`; the next press opens the gate and uses the flag up, so later
    // presses pass on `opeened` alone.
    if (options.gate == Options::Gate::Rearmable && once1) {
        opeened = true;
        once1 = false;
    }
    return options.gate == Options::Gate::Open || opeened;
}

void TouchLimit::OnPointerDown(PointerEventData& data) {
    if (!TakesPress())
        return;
    Vector3 hit;
    // The gap between object and pressed surface point is kept, and Target adds it to later hits
    // so the object need not centre itself under the finger.
    if (func == TouchFunc::offset && HitUnder(data.position, hit) && objectToMove)
        offset = ObjectPosition() - hit;
    firstPos = {data.position.x, data.position.y, 0};
    clicked = true;
}

void TouchLimit::OnDrag(PointerEventData& data) {
    if (!opeened)
        return;
    dragging = true;
    if (func == TouchFunc::Drag)
        delta = glm::length(data.delta);
    currentDataPos = {data.position.x, data.position.y, 0};
    // Heading in degrees, clockwise from screen up: a drag to the right gives 90, up 0, down 180
    // and left −90.
    currentAngle = std::atan2(data.position.y - firstPos.y, data.position.x - firstPos.x) * -57.29578f + 90.0f;
}

void TouchLimit::OnPointerUp(PointerEventData&) {
    if (!TakesRelease())
        return;
    clicked = false;
    dragging = false;
}

void TouchLimit::FixedUpdate() {
    if (!opeened)
        return;
    // The reference point closes a tenth of the gap in a 0.02 s step, so the angle follows the
    // recent drag direction, not the line from the original press.
    firstPos = Vec3::Lerp(firstPos, currentDataPos, Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 5));
}

void TouchLimit::Update() {
    if (!opeened)
        return;
    Vector2 pointer(Input::mousePosition());
    if (func == TouchFunc::Drag) {
        if (clicked) {
            currentDragPOS = pointer;
            dir = pointer - firstDragPOS;
            draggingCurrently = changing && GetmyDragDirConditions(dir.x, dir.y);
        }
        return;
    }
    // `dragging` stays set between drag events, so the object keeps easing toward a finger that
    // has stopped moving.
    if (func != TouchFunc::offset || !dragging || !objectToMove)
        return;
    Vector3 hit;
    if (!HitUnder(pointer, hit))
        return;
    Vector3 current = ObjectPosition();
    Vector3 target{GetMyObjectxAngle(hit), GetMyObjectyAngle(hit), GetMyObjectzAngle(hit)};
    if (options.space == Options::Space::LocalXY)
        target.z = current.z;
    float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * movespeed);
    // Limiting comes after easing, so the position written is within the limit. The viewport clamp
    // reads the placed position back and must follow.
    PlaceObject(Limited(Vec3::Lerp(current, target, k)));
    if (options.viewportClampX)
        ClampViewportX();
    if (LOOKATMODE && options.limit != Options::Limit::SphereXY)
        TurnTowardDrag();
}

// The four single directions need real movement, while the diagonals accept 0 on either axis. The
// diagonals read the field `dir`, not the arguments, so it must be set before the call.
bool TouchLimit::GetmyDragDirConditions(float x, float y) const {
    switch (_dragdir) {
    case DragDir::Left:
        return x < 0;
    case DragDir::Right:
        return x > 0;
    case DragDir::Up:
        return y > 0;
    case DragDir::Down:
        return y < 0;
    case DragDir::LeftUp:
        return dir.x <= 0 && dir.y >= 0;
    case DragDir::LeftDown:
        return dir.x <= 0 && dir.y <= 0;
    case DragDir::RightUp:
        return dir.x >= 0 && dir.y >= 0;
    case DragDir::Rightdown:
        return dir.x >= 0 && dir.y <= 0;
    }
    return false;
}

float TouchLimit::GetMyObjectxAngle(const Vector3& point) const {
    return Target(0, xDir, point);
}
float TouchLimit::GetMyObjectyAngle(const Vector3& point) const {
    return Target(1, yDir, point);
}
float TouchLimit::GetMyObjectzAngle(const Vector3& point) const {
    return Target(2, zDir, point);
}

void TouchLimit::StartMove(Ref<GameObject> object) {
    objectToMove = std::move(object);
    once1 = true;
}

void TouchLimit::StopMove() {
    opeened = false;
    once1 = false;
}

Camera* TouchLimit::RayCamera() const {
    return Camera::main().Get();
}

// Throws without a main camera; when the ray hits nothing it returns false and leaves `point`
// untouched.
bool TouchLimit::HitUnder(Vector2 screen, Vector3& point) const {
    Camera* camera = RayCamera();
    if (!camera)
        throw NullReference("Camera", name());
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({screen, 0}), hit, Physics::Infinity, maskOffset))
        return false;
    point = hit.point;
    return true;
}

Vector3 TouchLimit::ObjectPosition() const {
    Transform* t = objectToMove->transform();
    return options.space == Options::Space::World ? t->position() : t->localPosition();
}

void TouchLimit::PlaceObject(const Vector3& position) const {
    Transform* t = objectToMove->transform();
    if (options.space == Options::Space::World)
        t->SetPosition(position);
    else
        t->SetLocalPosition(position);
}

Vector3 TouchLimit::LockedPosition() const {
    switch (options.lock) {
    case Options::Lock::InitialLocal:
        return initialpositionsForObject->localPosition();
    case Options::Lock::ObjectWorld:
        return objectToMove->transform()->position();
    case Options::Lock::InitialWorld:
        break;
    }
    return initialpositionsForObject->position();
}

float TouchLimit::Target(int axis, bool free, const Vector3& point) const {
    if (free)
        return (point[axis] + offset[axis]) * static_cast<float>(sensivity);
    return LockedPosition()[axis];
}

Vector3 TouchLimit::Limited(const Vector3& position) const {
    if (options.limit == Options::Limit::None)
        return position;
    Vector3 centre = options.localCentre ? centerPoint->localPosition() : centerPoint->position();
    Vector3 v = position - centre;
    // Dropping z makes this a circle test in the XY plane; z is then set to `zPos` below, whether
    // or not the position was pulled in.
    if (options.limit == Options::Limit::SphereXY)
        v.z = 0;
    float squared = glm::dot(v, v);
    // With radius 2, a v of (3, 0, 4) has length 5 and is scaled by 0.4 to (1.2, 0, 1.6). A zero v
    // cannot pass the test, so the division is never by zero.
    Vector3 limited = squared > radius * radius ? centre + v * (radius / std::sqrt(squared)) : position;
    if (options.limit == Options::Limit::SphereXY)
        limited.z = options.zPos;
    return limited;
}

void TouchLimit::ClampViewportX() const {
    Camera* camera = RayCamera();
    Transform* t = objectToMove->transform();
    Vector3 viewport = camera->WorldToViewportPoint(t->position());
    viewport.x = Mathf::Clamp(viewport.x, 0.1f, 0.9f);
    t->SetPosition(camera->ViewportToWorldPoint(viewport));
}

void TouchLimit::TurnTowardDrag() const {
    Transform* t = objectToMove->transform();
    bool world = options.space == Options::Space::World;
    Vector3 euler = world ? t->eulerAngles() : t->localEulerAngles();
    Quaternion from = world ? t->rotation() : t->localRotation();
    Quaternion to = Quat::Euler(euler.x, currentAngle, euler.z);
    // At 150 per second the factor reaches 1 in frames of about 6.7 ms or longer, so the turn then
    // completes at once.
    Quaternion turned = Quat::Slerp(from, to, Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 150));
    if (world)
        t->SetRotation(turned);
    else
        t->SetLocalRotation(turned);
}
