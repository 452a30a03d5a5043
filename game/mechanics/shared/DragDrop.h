#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/mechanics/shared/MovableItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"

// Drag-and-drop with return, one per level manager: a press on an item picks it (layer 2, so the ray finds the
// surface under it), it follows the surfaces under the finger, and its release over a slot goes to the family's
// drop; released elsewhere, refused by a full slot, or dropped but left at rest outside every slot, it glides
// back to its pick-up point and its resting layer. Set the family with Use<Item, Surface>() and the options;
// the slot side keeps the item's isInPlace and sets `seated` when it takes a dropped item (MovableItem).
class DragDrop : public platform::Behaviour {
public:
    struct Options {
        // Pick and hold run only while this holds (empty: always).
        std::function<bool()> gate;
        // Added to the surface hit while held: world up × 0.1 in ADM3 and ADM6, × 0.07 for ADM8's lens.
        platform::Vector3 holdOffset{0, 0, 0};
        // The held item's forward axis takes the hit normal (ADM8 putting back).
        bool faceNormal = false;
        // ADM7, ADM8: a dropped item is not moved, and its release goes to the drop.
        bool keepDropped = false;
        // The return glide's medium pulse on frames divisible by this; 0: the repeating pulse every 0.05 s (ADM6).
        int glidePulseEvery = 3;
        // The held item eases toward its hold point by clamp01(frame time × this) a frame; 0: it is put there
        // (ADM8's lash: 20).
        float holdRate = 0;
        // While this holds for the held item it is not moved (ADM8's lash: its pick clip is playing).
        std::function<bool(MovableItem&)> holdStill;
        // The item just picked, and the item just let go (`taken`: a slot's drop took it).
        std::function<void(MovableItem&)> onPick;
        std::function<void(MovableItem&, bool taken)> onRelease;
        // Set: an item let go outside every slot returns to this pose, position and rotation (ADM8's lash put
        // back: its case slot); none: to its pick-up point, position only.
        platform::Ref<platform::Transform> returnPose;
    };
    Options options;

    // Authored.
    platform::Ref<platform::Camera> myCamera;
    // The family's drop of a released item over a slot (it sets isDropped); false (a full slot) sends it back.
    // Empty: let go where it is (ADM7: the tube's trigger drops the cap).
    std::function<bool(MovableItem&)> drop;

    // Run time.
    platform::Ref<platform::Transform> holdedObj;
    // The item being returned, or the item last let go.
    platform::Ref<platform::Transform> loseObject;
    platform::Vector3 targetFirstPos{0, 0, 0};

    template <class Item, class Surface> void Use() {
        itemOf_ = [](platform::GameObject& o) -> MovableItem* { return o.GetComponent<Item>().Get(); };
        isSurface_ = [](platform::GameObject& o) { return static_cast<bool>(o.GetComponent<Surface>()); };
    }

    void Update() override;
    void OnDisable() override;

    // Glides `loseObject` back to `pos` over 0.2 s; a slot that takes the item meanwhile (isDropped, seated)
    // ends the glide where it is.
    void Reverse(platform::Vector3 pos);
    // Reverse to `target`'s position and rotation.
    void ReverseKirpik(const platform::Transform& target);

private:
    struct Settling {
        platform::Ref<MovableItem> item;
        platform::Vector3 last;
        float rest;
    };
    struct Glide {
        platform::Ref<MovableItem> item;
        platform::Vector3 to;
        std::optional<platform::Quaternion> turn;
    };

    bool Cast(platform::RaycastHit& hit) const;
    void Pick();
    void Hold(MovableItem& item);
    void Release(MovableItem& item);
    void Watch();
    void Return(MovableItem& item, platform::Vector3 pos);
    // Back where the options send an item let go outside every slot.
    void SendBack(platform::Vector3 pickedAt);
    void StartGlide(platform::Vector3 pos, std::optional<platform::Quaternion> turn);
    // The item at `pos` (and `turn`) on its resting layer.
    static void Rest(MovableItem& item, platform::Vector3 pos, std::optional<platform::Quaternion> turn = {});
    bool Gliding(const platform::Ref<MovableItem>& item) const;
    // Ends the glide of `item` (and of destroyed items); the repeating pulse stops with it.
    void EndGlide(const platform::Ref<MovableItem>& item);
    platform::Routine Glider(platform::Ref<MovableItem> item, platform::Vector3 pos,
                             std::optional<platform::Quaternion> turn);

    std::function<MovableItem*(platform::GameObject&)> itemOf_;
    std::function<bool(platform::GameObject&)> isSurface_;
    std::vector<Settling> settling_;
    std::vector<Glide> gliding_;
};
