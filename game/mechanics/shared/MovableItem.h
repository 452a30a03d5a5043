#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// An item the player may carry with a DragDrop: the family markers (Movable, MovableADM3, ...) derive from it.
// The slot side sets isInPlace while the item overlaps it (ADM3: the case) and `seated` once it owns a dropped
// item (the mixer counted it, the shelf seated it, the cap closed, the case or eye took the lens).
class MovableItem : public platform::Component {
public:
    // The item overlaps a slot that accepts it.
    bool isInPlace = false;
    // The item was let go into a slot.
    bool isDropped = false;
    // A slot owns the dropped item; a dropped item left 0.2 s at rest without it returns to its pick-up point.
    bool seated = false;

    // Run time, kept at the pick: where the item rested and on which layer.
    platform::Vector3 pickedAt{0, 0, 0};
    int restingLayer = 0;
    bool restingKinematic = true;
};
