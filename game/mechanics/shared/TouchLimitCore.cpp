/*
 * Keeps the state of one touch and applies it in the mode set by `func`: judging a drag direction,
 * or easing an object toward the surface point under the pointer. The pointer handlers store
 * positions and flags, FixedUpdate lets the reference point trail the finger, and Update does the
 * work for the current frame. Under the rearmable gate StartMove arms, the next press opens and
 * StopMove closes.
 */
#include "game/mechanics/shared/TouchLimitCore.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using namespace platform;

void TouchLimitCore::Start() {
    if (func == TouchFunc::CharacterControl && movedObject)
        currentAngle = movedObject->transform()->eulerAngles().y;
}

void TouchLimitCore::OnDisable() {
    // Once disabled, the component may miss the finger's release; clearing the flags here keeps a
    // later enable from resuming the old drag. The gate is left as it was.
    ReleaseTouch();
}

bool TouchLimitCore::TakesPress() {
    if (options.gate == Options::Gate::Rearmable && once1) {
        opeened = true;
        once1 = false;
    }
    // The arm must be used up first, since this test reads the `opeened` it may just have set.
    return TakesRelease();
}

bool TouchLimitCore::TakesRelease() const {
    // Open and None pass without `opeened`; other gates take a press or release only while it is
    // set.
    return options.gate == Options::Gate::Open || options.gate == Options::Gate::None || opeened;
}

void TouchLimitCore::OnPointerDown(PointerEventData& data) {
    if (!TakesPress())
        return;
    if (func == TouchFunc::offset)
        TakeOffset(data.position);
    firstPos = {data.position.x, data.position.y, 0};
    clicked = true;
}

void TouchLimitCore::OnDrag(PointerEventData& data) {
    if (Gated())
        return;
    dragging = true;
    if (func == TouchFunc::Drag)
        delta = glm::length(data.delta);
    currentDataPos = {data.position.x, data.position.y, 0};
    // Negating the angle and adding 90 turns atan2's anticlockwise-from-right result into a yaw
    // clockwise from up: a drag up gives 0, one up and to the right 45.
    currentAngle = std::atan2(data.position.y - firstPos.y, data.position.x - firstPos.x) * -57.29578f + 90.0f;
}

void TouchLimitCore::OnPointerUp(PointerEventData&) {
    if (TakesRelease())
        ReleaseTouch();
}

void TouchLimitCore::ReleaseTouch() {
    clicked = false;
    dragging = false;
}

void TouchLimitCore::FixedUpdate() {
    if (Gated())
        return;
    // Moving the reference after the finger keeps the heading responsive: after a reversal the
    // angle soon turns too, even if the finger is still on the same side of the press.
    firstPos = Vec3::Lerp(firstPos, currentDataPos, Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 5));
}

void TouchLimitCore::Update() {
    if (Gated())
        return;
    Vector2 pointer(Input::mousePosition());
    if (func == TouchFunc::Drag) {
        if (clicked)
            DragDirectionStep(pointer);
        return;
    }
    if (func == TouchFunc::offset && dragging && objectToMove)
        MoveStep(pointer);
}

// A press that hits nothing, or comes with no object, keeps the previous offset. `localOffset`
// chooses which of the object's positions the world-space hit is subtracted from.
void TouchLimitCore::TakeOffset(Vector2 press) {
    Vector3 hit;
    if (!HitUnder(press, hit) || !objectToMove)
        return;
    Transform* t = objectToMove->transform();
    offset = (options.localOffset ? t->localPosition() : t->position()) - hit;
}

void TouchLimitCore::DragDirectionStep(Vector2 pointer) {
    currentDragPOS = pointer;
    dir = pointer - firstDragPOS;
    draggingCurrently = changing && GetmyDragDirConditions(dir.x, dir.y);
}

void TouchLimitCore::MoveStep(Vector2 pointer) {
    Vector3 hit;
    if (!HitUnder(pointer, hit))
        return;
    Vector3 current = ObjectPosition();
    Vector3 target{GetMyObjectxAngle(hit), GetMyObjectyAngle(hit), GetMyObjectzAngle(hit)};
    // The target takes the current z, so the blend cannot change depth whatever the z axis
    // settings say.
    if (options.space == Options::Space::LocalXY)
        target.z = current.z;
    float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * movespeed);
    // The blend starts from the object's present position each frame, so `movespeed` 10 in a 0.02
    // s frame covers a fifth of the remaining way.
    PlaceObject(Limited(Vec3::Lerp(current, target, k)));
    if (options.viewportClampX)
        ClampViewportX();
    Turn();
}

bool TouchLimitCore::GetmyDragDirConditions(float x, float y) const {
    // Single directions are strict, so no movement matches none of them; diagonals include 0, so
    // no movement matches all four. DragDirectionStep sets `dir` before calling, which the
    // diagonal cases depend on.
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

float TouchLimitCore::GetMyObjectxAngle(const Vector3& point) const {
    return Target(0, xDir, point);
}
float TouchLimitCore::GetMyObjectyAngle(const Vector3& point) const {
    return Target(1, yDir, point);
}
float TouchLimitCore::GetMyObjectzAngle(const Vector3& point) const {
    return Target(2, zDir, point);
}

// Arms the gate without opening it. The offset holds the object's world position until a press in
// offset mode replaces it, and the reference point starts at the last drag position, leaving
// FixedUpdate no gap to close.
void TouchLimitCore::StartMove(Ref<GameObject> object) {
    objectToMove = std::move(object);
    if (objectToMove)
        offset = objectToMove->transform()->position();
    firstPos = currentDataPos;
    once1 = true;
}

void TouchLimitCore::StopMove() {
    opeened = false;
    // An arm that no press has used is withdrawn too; otherwise the next press would open the gate
    // again.
    once1 = false;
}

Camera* TouchLimitCore::RayCamera() const {
    return Camera::main().Get();
}

// A missing main camera throws, whereas a ray that hits nothing is an ordinary false, on which
// MoveStep leaves the object where it is.
bool TouchLimitCore::HitUnder(Vector2 screen, Vector3& point) const {
    Camera* camera = RayCamera();
    if (!camera)
        throw NullReference("Camera", name());
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({screen, 0}), hit, Physics::Infinity, maskOffset))
        return false;
    point = hit.point;
    return true;
}

Vector3 TouchLimitCore::ObjectPosition() const {
    Transform* t = objectToMove->transform();
    return options.space == Options::Space::World ? t->position() : t->localPosition();
}

void TouchLimitCore::PlaceObject(const Vector3& position) const {
    Transform* t = objectToMove->transform();
    if (options.space == Options::Space::World)
        t->SetPosition(position);
    else
        t->SetLocalPosition(position);
}

// The two initial modes hold an axis at a separate reference transform, while ObjectWorld reads
// the object itself, so that axis keeps its current world value.
Vector3 TouchLimitCore::LockedPosition() const {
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

float TouchLimitCore::Target(int axis, bool free, const Vector3& point) const {
    // Sensitivity multiplies the whole coordinate, not just the finger's movement: with offset 1
    // and sensitivity 2, a hit at 3 gives 8.
    if (free)
        return (point[axis] + offset[axis]) * static_cast<float>(sensivity);
    return LockedPosition()[axis];
}

Vector3 TouchLimitCore::Limited(const Vector3& position) const {
    if (options.limit == Options::Limit::None)
        return position;
    Vector3 centre = options.localCentre ? centerPoint->localPosition() : centerPoint->position();
    Vector3 v = position - centre;
    float squared = glm::dot(v, v);
    // Only positions outside the sphere are pulled back along the line to the centre; length 10
    // with radius 4 is scaled by 0.4. Comparing squares saves the root for that case.
    return squared > radius * radius ? centre + v * (radius / std::sqrt(squared)) : position;
}

void TouchLimitCore::ClampViewportX() const {
    Camera* camera = RayCamera();
    Transform* t = objectToMove->transform();
    Vector3 world = t->position();
    Vector3 viewport = camera->WorldToViewportPoint(world);
    // Leaves a margin of a tenth of the view's width at each side, so a viewport x of 0.03 becomes
    // 0.1.
    viewport.x = Mathf::Clamp(viewport.x, 0.1f, 0.9f);
    Vector3 clamped = camera->ViewportToWorldPoint(viewport);
    // Only x and z follow the clamp; the object keeps its own height.
    t->SetPosition({clamped.x, world.y, clamped.z});
}

void TouchLimitCore::Turn() {
    if (LOOKATMODE)
        TurnTowardDrag();
}

void TouchLimitCore::TurnTowardDrag() const {
    Transform* t = objectToMove->transform();
    Vector3 euler = t->eulerAngles();
    // Only yaw is replaced; pitch and roll are read back from the object so the turn keeps them.
    Quaternion to = Quat::Euler(euler.x, currentAngle, euler.z);
    t->SetRotation(Quat::Slerp(t->rotation(), to, Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 150)));
}
