#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// An item the player may carry with a DragDrop: the family markers (Movable, MovableADM3, ...) derive from it.
// The slot side sets isInPlace while the item overlaps it and `seated` once it has taken a dropped item for good.
class MovableItem : public platform::Component {
public:
    // The item overlaps a slot that accepts it.
    bool isInPlace = false;
    // The item was let go into a slot.
    bool isDropped = false;
    // A slot owns the dropped item; until then a dropped item at rest outside every slot returns.
    bool seated = false;

    // Run time, kept at the pick: where the item rested and on which layer.
    platform::Vector3 pickedAt{0, 0, 0};
    int restingLayer = 0;
    bool restingKinematic = true;
};
