/*
 * Drives picking, holding, dropping and returning items from Update. Watch first sends back
 * dropped items that came to rest unseated; then Pick or Hold handles the pointer, and Release
 * passes the item to the drop or to SendBack. Returns go through StartGlide, which takes its item
 * from loseObject, so that must be set beforehand. Glider then moves the item for as long as its
 * entry in gliding_ stands and no slot has claimed it.
 */
#include "game/mechanics/shared/DragDrop.h"

#include <algorithm>

#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

constexpr int HeldLayer = 2;
constexpr float GlideTime = 0.2f;
constexpr float GlideRate = 20;
// A dropped item that has not moved for this long has come to rest.
constexpr float RestTime = 0.2f;
constexpr float RestMove = 1e-4f;

} // namespace

void DragDrop::Update() {
    // Runs ahead of the gate, so items already dropped can still settle and return while picking
    // is closed.
    Watch();
    if (!itemOf_ || (options.gate && !options.gate()))
        return;
    if (!holdedObj) {
        if (Input::GetMouseButtonDown(0))
            Pick();
        return;
    }
    auto* item = itemOf_(*holdedObj->gameObject());
    if (!item) {
        holdedObj = nullptr;
        return;
    }
    Hold(*item);
}

bool DragDrop::Cast(RaycastHit& hit) const {
    if (!myCamera)
        return false;
    return Physics::Raycast(myCamera->ScreenPointToRay(Input::mousePosition()), hit);
}

void DragDrop::Pick() {
    RaycastHit hit;
    if (!Cast(hit))
        return;
    auto* object = hit.gameObject();
    auto* item = itemOf_(*object);
    if (!item)
        return;
    holdedObj = object->transform();
    targetFirstPos = holdedObj->position();
    // Kept on the item because targetFirstPos is overwritten by the next pick, while Watch may
    // return this item later.
    item->pickedAt = targetFirstPos;
    // Must be read before SetLayer below, or the return would restore the held layer.
    item->restingLayer = object->layer();
    item->seated = false;
    if (auto body = item->GetComponent<Rigidbody>())
        item->restingKinematic = body->isKinematic;
    object->SetLayer(HeldLayer);
    if (options.onPick)
        options.onPick(*item);
}

void DragDrop::Hold(MovableItem& item) {
    RaycastHit hit;
    bool still = (options.keepDropped && item.isDropped) || (options.holdStill && options.holdStill(item));
    if (!still && Cast(hit) && isSurface_(*hit.gameObject())) {
        Vector3 to = hit.point + options.holdOffset;
        // With holdRate 20 and a 0.02 s frame the item covers 0.4 of the remaining distance.
        if (options.holdRate > 0)
            to = Vec3::Lerp(holdedObj->position(), to,
                            Mathf::Clamp01(static_cast<float>(Time::deltaTime) * options.holdRate));
        holdedObj->SetPosition(to);
        if (options.faceNormal)
            holdedObj->SetForward(hit.normal);
    }
    if (!Input::GetMouseButton(0))
        Release(item);
}

void DragDrop::Release(MovableItem& item) {
    bool overSlot = item.isInPlace || (options.keepDropped && item.isDropped);
    holdedObj = nullptr;
    loseObject = item.transform();
    // The drop is asked only over a slot, and an empty drop counts as taken. A refused item goes
    // back like one released elsewhere.
    if (overSlot && (!drop || drop(item))) {
        if (options.onRelease)
            options.onRelease(item, true);
        // Watch dropped any entry of this item while it was held.
        settling_.push_back({Ref<MovableItem>(&item), item.transform()->position(), 0});
        return;
    }
    if (options.onRelease)
        options.onRelease(item, false);
    SendBack(targetFirstPos);
}

void DragDrop::SendBack(Vector3 pickedAt) {
    if (options.returnPose)
        ReverseKirpik(*options.returnPose);
    else
        Reverse(pickedAt);
}

void DragDrop::Watch() {
    float dt = static_cast<float>(Time::deltaTime);
    for (std::size_t i = 0; i < settling_.size();) {
        auto& s = settling_[i];
        bool held = s.item && holdedObj == s.item->transform();
        // Seated, held and destroyed items leave the list. The index stays put after an erase
        // because the next entry moves into its place.
        if (!s.item || s.item->seated || held) {
            settling_.erase(settling_.begin() + static_cast<long>(i));
            continue;
        }
        Vector3 now = s.item->transform()->position();
        // Any real movement restarts the count. At 0.03 s a frame, six still frames give 0.18 and
        // the seventh, at 0.21, sends the item back.
        s.rest = Vec3::Distance(now, s.last) < RestMove ? s.rest + dt : 0;
        s.last = now;
        if (s.rest < RestTime) {
            ++i;
            continue;
        }
        // Copied out first, since the erase invalidates `s`.
        auto item = s.item;
        settling_.erase(settling_.begin() + static_cast<long>(i));
        Return(*item, item->pickedAt);
    }
}

void DragDrop::Return(MovableItem& item, Vector3 pos) {
    // Cleared before SendBack, because StartGlide ignores an item that is still marked dropped.
    item.isDropped = false;
    item.isInPlace = false;
    if (auto body = item.GetComponent<Rigidbody>()) {
        body->isKinematic = item.restingKinematic;
        // Stops the speed gained while falling from working against the glide.
        body->SetVelocity({0, 0, 0});
    }
    loseObject = item.transform();
    SendBack(pos);
}

void DragDrop::Reverse(Vector3 pos) {
    StartGlide(pos, std::nullopt);
}

void DragDrop::ReverseKirpik(const Transform& target) {
    StartGlide(target.position(), target.rotation());
}

void DragDrop::StartGlide(Vector3 pos, std::optional<Quaternion> turn) {
    if (!loseObject || !itemOf_)
        return;
    auto* item = itemOf_(*loseObject->gameObject());
    if (!item || item->isDropped)
        return;
    // The entry must exist before the routine starts: Glider runs only while Gliding finds it.
    gliding_.push_back({Ref<MovableItem>(item), pos, turn});
    if (options.glidePulseEvery == 0)
        KUVO::HapticMngr::RegularHaptic(0.05f);
    StartCoroutine(Glider(Ref<MovableItem>(item), pos, turn));
}

bool DragDrop::Gliding(const Ref<MovableItem>& item) const {
    // A slot that marks the item dropped or seated stops the glide here, without having to touch
    // gliding_.
    return item && !item->isDropped && !item->seated &&
           std::any_of(gliding_.begin(), gliding_.end(), [&](const Glide& g) { return g.item == item; });
}

void DragDrop::EndGlide(const Ref<MovableItem>& item) {
    auto ended = std::erase_if(gliding_, [&](const Glide& g) { return g.item == item || !g.item; });
    if (ended > 0 && options.glidePulseEvery == 0)
        KUVO::HapticMngr::StopRegularHaptic();
}

Routine DragDrop::Glider(Ref<MovableItem> item, Vector3 pos, std::optional<Quaternion> turn) {
    double timer = 0;
    while (Gliding(item) && timer <= GlideTime) {
        timer += Time::deltaTime;
        auto* t = item->transform();
        // At 0.02 s a frame k is 0.4, so 0.6 of the distance is left after each step and under 1%
        // after ten; Rest closes that gap.
        float k = Mathf::Clamp01(static_cast<float>(Time::deltaTime) * GlideRate);
        t->SetPosition(Vec3::Lerp(t->position(), pos, k));
        if (turn)
            t->SetRotation(Quat::Slerp(t->rotation(), *turn, k));
        if (options.glidePulseEvery > 0 && Time::frameCount % options.glidePulseEvery == 0)
            KUVO::HapticMngr::HapticMedium();
        NextFrame next;
        co_await next;
    }
    // A slot that took the item meanwhile owns it.
    if (Gliding(item))
        Rest(*item, pos, turn);
    EndGlide(item);
}

void DragDrop::Rest(MovableItem& item, Vector3 pos, std::optional<Quaternion> turn) {
    item.transform()->SetPosition(pos);
    if (turn)
        item.transform()->SetRotation(*turn);
    item.gameObject()->SetLayer(item.restingLayer);
}

void DragDrop::OnDisable() {
    // Routines end with the object: nothing may stay mid-glide or held on the ray-skipped layer.
    if (holdedObj)
        if (auto* item = itemOf_(*holdedObj->gameObject()))
            Rest(*item, targetFirstPos);
    holdedObj = nullptr;
    // Noted before the list is cleared, as the pulse is stopped only if a glide was using it.
    bool pulsing = options.glidePulseEvery == 0 && !gliding_.empty();
    for (auto& glide : gliding_)
        if (glide.item)
            Rest(*glide.item, glide.to, glide.turn);
    gliding_.clear();
    if (pulsing)
        KUVO::HapticMngr::StopRegularHaptic();
}
