#pragma once

#include "game/mechanics/shared/MovableItem.h"
#include "platform/engine/GameObject.h"

// The lens or false eyelash of ADM8: carried from the eye into its case and back onto the eye.
class Moveable_AS : public MovableItem {
public:
    // Its local position in the case.
    platform::Vector3 myLocalPos{0, 0, 0};
    bool isPlacedAlready = false;
    // The eye slot it is over.
    platform::Ref<platform::GameObject> gozPosObject;
    float timer = 0;
    bool colorChangeFin = false;
};
