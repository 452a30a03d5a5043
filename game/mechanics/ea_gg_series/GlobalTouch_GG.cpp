/*
 * Turns panel events into one of several behaviours chosen by func. The pointer handlers only
 * record positions and flags; CheckLoop samples them for Drag, and FixedUpdate steers the physics
 * body from them for CharacterControl. Offset movement is left to the base, with Turn replacing
 * how the object faces. ReleaseTouch ends the check loop, which has no exit of its own.
 */
#include "game/mechanics/ea_gg_series/GlobalTouch_GG.h"

#include <cmath>

#include "platform/base/Time.h"
#include "platform/input/Input.h"

using namespace platform;

GlobalTouch_GG::GlobalTouch_GG() {
    options.space = Options::Space::Local;
    options.lock = Options::Lock::InitialLocal;
    options.limit = Options::Limit::None;
    options.gate = Options::Gate::None;
    sensivity = 0;
}

void GlobalTouch_GG::OnPointerDown(PointerEventData& data) {
    if (func == TouchFunc::offset)
        TakeOffset(data.position);
    if (func == TouchFunc::Drag) {
        firstDragPOS = data.position;
        // One check loop per hold, even if a release never came.
        StopCoroutine(regularCheck);
        movedSinceCheck_ = false;
        regularCheck = StartCoroutine(CheckLoop());
    }
    if (func == TouchFunc::CharacterControl)
        firstPos = {data.position.x, data.position.y, 0};
    clicked = true;
}

void GlobalTouch_GG::OnDrag(PointerEventData& data) {
    dragging = true;
    if (func == TouchFunc::Drag) {
        delta = glm::length(data.delta);
        if (delta > 0)
            movedSinceCheck_ = true;
    }
    if (func == TouchFunc::CharacterControl) {
        currentDataPos = {data.position.x, data.position.y, 0};
        // The direction from the press point as a yaw in degrees: a drag up gives 0, right 90,
        // down 180.
        currentAngle = std::atan2(data.position.y - firstPos.y, data.position.x - firstPos.x) * -57.29578f + 90.0f;
    }
}

Routine GlobalTouch_GG::CheckLoop() {
    while (true) {
        co_await WaitForSeconds{0.2};
        // Moving at a steady speed is still moving, so this asks whether the finger moved, not whether the
        // delta changed.
        changing = movedSinceCheck_;
        // Cleared after each check, so a single moving event within the next 0.2 s is enough to
        // count.
        movedSinceCheck_ = false;
        if (!changing)
            firstDragPOS = Vector2(Input::mousePosition());
    }
}

void GlobalTouch_GG::ReleaseTouch() {
    TouchLimit::ReleaseTouch();
    StopCoroutine(regularCheck);
    regularCheck = {};
    changing = false;
    draggingCurrently = false;
    dir = {0, 0};
}

void GlobalTouch_GG::FixedUpdate() {
    if (func != TouchFunc::CharacterControl || !movedObject)
        return;
    if (!clicked) {
        movedObject->SetVelocity({0, 0, 0});
        movedObject->SetAngularVelocity({0, 0, 0});
        return;
    }
    Transform* body = movedObject->transform();
    Vector3 euler = body->eulerAngles();
    float step = static_cast<float>(Time::fixedDeltaTime);
    body->SetRotation(
        Quat::RotateTowards(body->rotation(), Quat::Euler(euler.x, currentAngle, euler.z), rotatespeed * step));
    // Forward is read after the rotation, so movement follows the new heading. The speed is scaled
    // by the step: charmovespeed 250 at a 0.02 s step gives 5 units per second.
    movedObject->SetVelocity(body->forward() * (charmovespeed * step));
}

void GlobalTouch_GG::Turn() {
    if (!LOOKATMODE || !lookatObject)
        return;
    Transform* t = objectToMove->transform();
    Vector3 toTarget = lookatObject->position() - t->position();
    toTarget.y = 0;
    if (glm::dot(toTarget, toTarget) == 0)
        return;
    // Reaches 1 on frames of 0.02 s or longer, where the object faces the target at once; at 60
    // frames per second it covers about 83 percent of the turn.
    float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * 50);
    t->SetRotation(Quat::Slerp(t->rotation(), Quat::LookRotation(toTarget), k));
}
